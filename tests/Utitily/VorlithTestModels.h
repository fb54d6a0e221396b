#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Utitily/Vorlith.h"
#include "platform/foundation/Json.h"

// Model classes that exercise every property kind of the mapping.
class SampleRune : public Vorlith {
    VORLITH_CLASS(SampleRune, Vorlith)
    int32_t runeId = 0;
    float rate = 0;
};

class SampleFireRune : public SampleRune {
    VORLITH_CLASS(SampleFireRune, SampleRune)
    int32_t burn = 0;
};

class SampleMonster : public Vorlith {
    VORLITH_CLASS(SampleMonster, Vorlith)
    void init() override { level = 5; }

    int32_t level = 0;
    int64_t exp = 0;
    double speed = 0;
    float rate = 0;
    bool isBoss = false;
    std::string name;
    std::optional<std::string> title;
    Json extra;
    Json tags;
    std::shared_ptr<SampleRune> mainRune;
    std::vector<std::shared_ptr<SampleRune>> runes;
    std::vector<std::shared_ptr<SampleRune>> fireRunes;
    std::vector<int32_t> skillIds;
    std::vector<std::string> names;
    int32_t grade = 0;  // read-only

    // A counter kept twice: the plain value and a shadow that saving reads through getHp.
    int32_t hp() const { return hp_; }
    void setHp(int32_t hp)
    {
        hp_ = hp;
        ++hpWrites;
    }
    int32_t getHp() const { return hp_ + shadowBonus; }
    int32_t shadowBonus = 0;
    int hpWrites = 0;

    bool checkKeyAddToDic(const std::string& name) const override { return name != "speed" || !hideSpeed; }
    bool hideSpeed = false;

private:
    int32_t hp_ = 0;
};

// Adds its own properties before the base's.
class SampleBossMonster : public SampleMonster {
    VORLITH_CLASS(SampleBossMonster, SampleMonster)
    int32_t rage = 0;
    std::string name;  // redeclared: counts once, in the subclass's place
};

// A class that holds objects of its own class.
class SampleNode : public Vorlith {
    VORLITH_CLASS(SampleNode, Vorlith)
    std::string label;
    std::vector<std::shared_ptr<SampleNode>> children;
};
