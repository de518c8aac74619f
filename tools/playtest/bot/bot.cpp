/*
 * Collects plays as lessons are constructed and asks them in the order of Skill, those of one
 * skill in order of registration.
 */
#include "playtest/bot/bot.h"

#include <map>

namespace ossuvel {
namespace {

// Created on first use, as lessons in other files may register before this file's statics exist.
std::multimap<Skill, Bot::Play>& skills() {
    static std::multimap<Skill, Bot::Play> learnt;
    return learnt;
}

} // namespace

Bot::Lesson::Lesson(Skill skill, Play play) {
    skills().emplace(skill, play);
}

void Bot::take_turn() const {
    for (const auto& [skill, play] : skills())
        if (play(*this)) return;
}

} // namespace ossuvel
