/*
 * Holds the cast as ready-made speakers, pairing the name put on the speech box with the sprite
 * name given to its portrait.
 */
#pragma once

#include "tutorial/dialogue/Character.h"

namespace Kestrune {

// The story's twelve speakers.
struct StoryCharacters {
    // Lines refer to a speaker by pointer and the dialogue screen compares those pointers, so a
    // copied set would count as other speakers.
    Dialogue::Character Midnight{"Midnight", "char_midnight"};
    Dialogue::Character Obsidian{"Obsidian", "char_obsidian"};
    Dialogue::Character Narcisse{"Narcisse", "char_narcisse"};
    Dialogue::Character Boomer{"Boomer", "char_boomer"};
    Dialogue::Character Cana{"Cana", "char_cana"};
    Dialogue::Character Chronos{"Chronos", "char_chronos"};
    Dialogue::Character Shrike{"Shrike", "char_shrike"};
    Dialogue::Character Kirin{"Kirin", "char_kirin"};
    Dialogue::Character Freki{"Freki", "char_freki"};
    Dialogue::Character Balam{"Balam", "char_balam"};
    Dialogue::Character Nanook{"Nanook", "char_nanook"};
    Dialogue::Character Garmr{"Garmr", "char_garmr"};
};

}  // namespace Kestrune
