#include "cycle/Cycle.h"

namespace vuzovazu {

const std::array<std::string_view, 20> DayName{
    "Imix (Alligator)",   "Ik (Wind)",       "Akbal (Night, House)", "Kan (Seed, Lizard)",
    "Chicchan (Serpent)", "Cimi (Death)",    "Manik (Deer, Hand)",   "Lamat (Rabbit, Star)",
    "Muluc  (Water)",     "Oc  (Dog)",       "Chuen  (Monkey)",      "Eb  (The Road)",
    "Ben  (Reed)",        "Ix  (Jaguar)",    "Men  (Eagle)",         "Cib  (Vulture)",
    "Caban  (Earth)",     "Edznab  (Flint)", "Cauac  (Rainstorm)",   "Ahau  (Light, Lord)",
};

} // namespace vuzovazu
