/*
 * Names every window of the program and turns a name back into its widget, so that the window
 * checks can be written once and run as one data row per window. The names array drives the rows,
 * and windowNamed maps each name to the window Windows::get gives for its type. The array and the
 * chain of tests must hold the same names, spelt alike, or a row fails on a null window.
 */
#pragma once
// Every window of the program by its name, for the checks that visit them all.
#include "core/ui/windows.h"
#include "games/single/hangman.h"
#include "games/single/jigsaw.h"
#include "games/single/millionaire.h"
#include "games/topic/connections.h"
#include "games/topic/guessing.h"
#include "games/topic/memory.h"
#include "games/topic/snap.h"
#include "menus/help.h"
#include "menus/language_box.h"
#include "menus/lingo_selector.h"
#include "menus/menu.h"
#include "recorder/voice_recorder.h"
#include "setup/player_setup.h"
#include "setup/result_boxes.h"
#include "setup/topic_chooser.h"
#include "setup/word_list_maker.h"

#include <QString>

// The order here is the order of the test rows, and each entry is also that row's label.
inline constexpr const char* everyWindow[] = {
    "Menu",    "LanguageBox", "LingoSelector", "Help",        "GetWords",    "GetNames",
    "WinPoints", "WinGame",   "MemMatch",      "Snap",        "Memory",      "Connections",
    "Guessing", "Millionaire", "Hangman",      "Jigsaw",      "VoiceRecorder", "WordListMaker"};

// Matching is exact and case-sensitive, and an unknown name returns nullptr rather than any
// window.
inline QWidget* windowNamed(const QString& name)
{
    if (name == "Menu") return &Windows::get<Menu>();
    if (name == "LanguageBox") return &Windows::get<LanguageBox>();
    if (name == "LingoSelector") return &Windows::get<LingoSelector>();
    if (name == "Help") return &Windows::get<Help>();
    if (name == "GetWords") return &Windows::get<GetWords>();
    if (name == "GetNames") return &Windows::get<GetNames>();
    if (name == "WinPoints") return &Windows::get<WinPoints>();
    if (name == "WinGame") return &Windows::get<WinGame>();
    if (name == "MemMatch") return &Windows::get<MemMatch>();
    if (name == "Snap") return &Windows::get<Snap>();
    if (name == "Memory") return &Windows::get<Memory>();
    if (name == "Connections") return &Windows::get<Connections>();
    if (name == "Guessing") return &Windows::get<Guessing>();
    if (name == "Millionaire") return &Windows::get<Millionaire>();
    if (name == "Hangman") return &Windows::get<Hangman>();
    if (name == "Jigsaw") return &Windows::get<Jigsaw>();
    if (name == "VoiceRecorder") return &Windows::get<VoiceRecorder>();
    if (name == "WordListMaker") return &Windows::get<WordListMaker>();
    // Reached only when no name above matched, for example "menu" written in lower case.
    return nullptr;
}
