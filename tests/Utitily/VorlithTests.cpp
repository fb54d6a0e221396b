/*
 * Tests Vorlith's dictionary mapping using the sample models and testjson. toDictionary writes the
 * registered properties and leaves out missing and zero values. objectFromDictionary rebuilds an
 * object from Json, converting or dropping values that do not fit. encodeWithCoder and
 * initWithCoder make an archive that keeps every value. The fixture sends platform::Log output to
 * `logged`, so tests can count the warnings that dropped values produce. Other tests cover
 * property lists, finding a class by name, equality by id, and description text.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "Utitily/VorlithClass.h"
#include "Utitily/VorlithRuntimeHelper.h"
#include "Utitily/testjson.h"
#include "VorlithTestModels.h"
#include "platform/foundation/Log.h"

namespace {

class VorlithTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each log message is stored in logged. TearDown sets an empty sink again so this lambda
        // does not outlive the fixture.
        platform::Log::setSink([this](platform::Log::Level, std::string_view message) { logged.emplace_back(message); });
    }
    void TearDown() override { platform::Log::setSink({}); }

    std::vector<std::string> logged;
};

TEST_F(VorlithTest, TestjsonLeavesOutZeroNumbers)
{
    auto object = testjson::create();
    object->desc = "abc";
    object->status = 0;
    // A status of 0 is left out of the dictionary, and a status of 2 is written.
    EXPECT_EQ(object->toDictionary(), Json::parse(R"({"desc":"abc"})"));
    object->status = 2;
    EXPECT_EQ(object->toDictionary(), Json::parse(R"({"desc":"abc","status":2})"));
}

TEST_F(VorlithTest, RoundTripKeepsEveryKind)
{
    auto monster = SampleMonster::create();
    monster->setObjectId("m1");
    monster->level = 12;
    monster->exp = 5000000000LL;
    monster->speed = 1.25;
    monster->rate = 0.1f;
    monster->isBoss = true;
    monster->name = "Grub";
    monster->title = "";
    monster->extra = Json::parse(R"({"a":{"b":[1,2]}})");
    monster->tags = Json::parse(R"([{"k":1},"plain",3])");
    monster->mainRune = SampleRune::create();
    monster->mainRune->runeId = 4;
    auto rune = SampleRune::create();
    rune->rate = 0.5f;
    monster->runes = {rune, SampleRune::create()};
    auto fire = SampleFireRune::create();
    fire->burn = 3;
    monster->fireRunes = {fire};
    monster->skillIds = {1, 0, -2};
    monster->names = {"", "x"};
    monster->setHp(40);

    Json dic = monster->toDictionary();
    // Keys come in registration order with id first. A rune with all-zero members writes as {}.
    // Zeros and empty strings inside arrays stay, and so does the empty title.
    EXPECT_EQ(dic.dump(),
              R"({"id":"m1","level":12,"exp":5000000000,"speed":1.25,"rate":0.1,"isBoss":true,"name":"Grub","title":"",)"
              R"("extra":{"a":{"b":[1,2]}},"tags":[{"k":1},"plain",3],"mainRune":{"runeId":4},"runes":[{"rate":0.5},{}],)"
              R"("fireRunes":[{"burn":3}],"skillIds":[1,0,-2],"names":["","x"],"hp":40})");

    auto loaded = SampleMonster::objectFromDictionary(dic);
    EXPECT_EQ(loaded->toDictionary(), dic);
    EXPECT_EQ(loaded->objectId(), "m1");
    // The loaded rate still equals 0.1f, even though the text holds it as 0.1.
    EXPECT_EQ(loaded->rate, 0.1f);
    ASSERT_EQ(loaded->fireRunes.size(), 1u);
    // The element class registered for fireRunes makes its elements load as SampleFireRune.
    EXPECT_NE(std::dynamic_pointer_cast<SampleFireRune>(loaded->fireRunes[0]), nullptr);
    // Loading sets hp through setHp exactly once.
    EXPECT_EQ(loaded->hpWrites, 1);
}

TEST_F(VorlithTest, LoadingStartsFromZeroNotFromTheInitialiser)
{
    EXPECT_EQ(SampleMonster::create()->level, 5);
    // create runs init, which sets level to 5, but objectFromDictionary does not, so an absent
    // level stays 0.
    auto loaded = SampleMonster::objectFromDictionary(Json::parse(R"({"name":"a","runes":[]})"));
    EXPECT_EQ(loaded->level, 0);
    EXPECT_TRUE(loaded->runes.empty());
    // Array members are written even when they are empty, while a level of 0 is left out.
    EXPECT_EQ(loaded->toDictionary(), Json::parse(R"({"name":"a","runes":[],"fireRunes":[],"skillIds":[],"names":[]})"));
}

TEST_F(VorlithTest, AnEmptyTextIsWrittenAndAMissingOneIsNot)
{
    SampleMonster monster;
    // A plain string is always written. An optional title is left out while it is nullopt, written
    // once it holds "", and loads back as "".
    EXPECT_EQ(monster.toDictionary()["name"], "");
    EXPECT_FALSE(monster.toDictionary().contains("title"));
    monster.title = "";
    EXPECT_EQ(monster.toDictionary()["title"], "");
    auto loaded = SampleMonster::objectFromDictionary(monster.toDictionary());
    EXPECT_EQ(loaded->title, std::optional<std::string>(""));
    // An entry written before empty texts were kept simply lacks them: it loads as it did.
    auto old = SampleMonster::objectFromDictionary(Json::parse(R"({"level":3,"runes":[]})"));
    EXPECT_EQ(old->level, 3);
    EXPECT_EQ(old->name, "");
    EXPECT_EQ(old->title, std::nullopt);
}

TEST_F(VorlithTest, ArchivingKeepsZeroValuesAndTheIdAndReadsBackOnlyWhatMayBeSet)
{
    auto monster = SampleMonster::create();
    monster->setObjectId("m2");
    monster->level = 0;
    monster->name = "Grub";
    monster->grade = 4;
    monster->hideSpeed = true;  // archiving leaves nothing out
    Json coder;
    monster->encodeWithCoder(coder);
    // The archive keeps the id under objectId instead of id. It also keeps zeros, false and the
    // read-only grade, but still leaves out the nullopt title.
    EXPECT_EQ(coder["objectId"], "m2");
    EXPECT_FALSE(coder.contains("id"));
    EXPECT_EQ(coder["level"], 0);
    EXPECT_EQ(coder["speed"], 0.0);
    EXPECT_EQ(coder["isBoss"], false);
    EXPECT_EQ(coder["grade"], 4);
    EXPECT_FALSE(coder.contains("title"));

    // decoded starts with exp 9, so setting exp to null here shows the member is left as it was.
    coder["exp"] = nullptr;
    SampleMonster decoded;
    decoded.exp = 9;
    decoded.initWithCoder(coder);
    EXPECT_EQ(decoded.objectId(), "m2");
    EXPECT_EQ(decoded.name, "Grub");
    EXPECT_EQ(decoded.exp, 9);    // a null value is skipped
    EXPECT_EQ(decoded.grade, 0);  // read-only
    // An empty Json as the coder leaves the id empty.
    SampleMonster fromNothing;
    fromNothing.initWithCoder(Json());
    EXPECT_EQ(fromNothing.objectId(), "");
}

TEST_F(VorlithTest, NothingAndZeroValuesAreLeftOut)
{
    SampleMonster monster;
    monster.speed = 1e-50;  // 0 as a single-precision float
    // A JSON 0.0 counts as zero, and a rune whose own dictionary is empty is left out as well.
    monster.extra = Json::parse("0.0");
    monster.mainRune = std::make_shared<SampleRune>();  // its own dictionary is empty
    monster.title = std::nullopt;
    EXPECT_EQ(monster.toDictionary(), Json::parse(R"({"name":"","runes":[],"fireRunes":[],"skillIds":[],"names":[]})"));
}

TEST_F(VorlithTest, NonDictionaryInputGivesZeroObject)
{
    // None of these values is a dictionary, yet each one still gives an object with zero members
    // rather than null.
    for (const char* text : {"null", "[1,2]", "\"text\"", "3"}) {
        auto monster = SampleMonster::objectFromDictionary(Json::parse(text));
        EXPECT_EQ(monster->level, 0) << text;
        EXPECT_TRUE(monster->name.empty()) << text;
    }
}

TEST_F(VorlithTest, ArrayElementsFollowTheElementClass)
{
    auto monster = SampleMonster::objectFromDictionary(Json::parse(R"({
        "extra": [{"dropped":1}, 2],
        "tags": [{"kept":1}, 2],
        "runes": [{"runeId":1}, 7, "x", {"runeId":2}],
        "skillIds": [1, "2", {"x":1}, 3.7]
    })"));
    // An element is kept only if it fits the element kind. extra drops the dictionary and keeps 2.
    // tags, marked as dictionary, keeps both. runes keep only dictionaries. skillIds turns "2"
    // into 2 and 3.7 into 3 and drops {"x":1}. The dropped elements are logged.
    EXPECT_EQ(monster->extra, Json::parse("[2]"));
    EXPECT_EQ(monster->tags, Json::parse(R"([{"kept":1},2])"));
    ASSERT_EQ(monster->runes.size(), 2u);
    EXPECT_EQ(monster->runes[1]->runeId, 2);
    EXPECT_EQ(monster->skillIds, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_FALSE(logged.empty());
}

TEST_F(VorlithTest, ElementClassThatCannotHoldTheElementDropsIt)
{
    VorlithProperty property;
    property.name = "runes";
    for (const char* elementClass : {"NoSuchClass", "SampleMonster", "dictionary"}) {
        property.elementClass = elementClass;
        // The result is null when the element class is unknown, is not SampleRune or one of its
        // subclasses, or is "dictionary". The subclass SampleFireRune does give an element.
        EXPECT_EQ(vorlithElementFromDictionary(Json::object(), property, SampleRune::staticClass()), nullptr)
            << elementClass;
    }
    property.elementClass = "SampleFireRune";
    EXPECT_NE(vorlithElementFromDictionary(Json::object(), property, SampleRune::staticClass()), nullptr);
}

TEST_F(VorlithTest, ScalarsReadNumbersBooleansAndNumericText)
{
    struct Case {
        const char* value;
        int32_t level;
        int64_t exp;
        double speed;
        bool isBoss;
    };
    // Worked rows: "3.9" gives 3 and "-3.9" gives -3, cut toward zero. Text is read as a leading
    // number, so spaces and a sign are accepted and "1.5e1" gives 1 as an integer but 15 as a
    // double. Values out of range are clamped to the integer limits, while "-99999999999" fits in
    // int64 but clamps to INT32_MIN.
    const Case cases[] = {
        {"12", 12, 12, 12.0, true},
        {"3.9", 3, 3, 3.9, true},
        {"-3.9", -3, -3, -3.9, true},
        {"true", 1, 1, 1.0, true},
        {"false", 0, 0, 0.0, false},
        {"\"  -42abc\"", -42, -42, -42.0, true},
        {"\"+7\"", 7, 7, 7.0, true},
        {"\"1.5e1\"", 1, 1, 15.0, true},
        {"\"abc\"", 0, 0, 0.0, false},
        {"\"yes\"", 0, 0, 0.0, true},
        {"\"007\"", 7, 7, 7.0, true},
        {"\"99999999999999999999\"", INT32_MAX, INT64_MAX, 1e20, true},
        {"\"-99999999999\"", INT32_MIN, -99999999999LL, -99999999999.0, true},
        {"1e20", INT32_MAX, INT64_MAX, 1e20, true},
        {"18446744073709551615", INT32_MAX, INT64_MAX, 18446744073709551615.0, true},
    };
    for (const auto& c : cases) {
        Json value = Json::parse(c.value);
        auto monster = SampleMonster::objectFromDictionary(Json{{"level", value}, {"exp", value}, {"speed", value}, {"isBoss", value}});
        EXPECT_EQ(monster->level, c.level) << c.value;
        EXPECT_EQ(monster->exp, c.exp) << c.value;
        EXPECT_DOUBLE_EQ(monster->speed, c.speed) << c.value;
        EXPECT_EQ(monster->isBoss, c.isBoss) << c.value;
    }
}

TEST_F(VorlithTest, ValuesOfTheWrongShapeAreIgnoredAndLogged)
{
    // Four values of the wrong shape are dropped, each with one log line, but the number 12 for
    // the optional title becomes the text "12" without a log line.
    auto monster = SampleMonster::objectFromDictionary(Json::parse(R"({
        "level": {"a":1}, "name": [1], "mainRune": 5, "runes": {"runeId":1}, "title": 12
    })"));
    EXPECT_EQ(monster->level, 0);
    EXPECT_TRUE(monster->name.empty());
    EXPECT_EQ(monster->mainRune, nullptr);
    EXPECT_TRUE(monster->runes.empty());
    EXPECT_EQ(monster->title, "12");
    EXPECT_EQ(logged.size(), 4u);
}

TEST_F(VorlithTest, IdIsTakenAsText)
{
    struct Case {
        const char* id;
        const char* objectId;
    };
    // The id is stored as text: numbers keep their JSON text, true becomes "1", and null leaves
    // the id empty.
    for (const Case& c : {Case{R"("abc")", "abc"}, Case{"7", "7"}, Case{"1.5", "1.5"}, Case{"null", ""}, Case{"true", "1"}}) {
        auto object = testjson::objectFromDictionary(Json{{"id", Json::parse(c.id)}});
        EXPECT_EQ(object->objectId(), c.objectId) << c.id;
    }
}

TEST_F(VorlithTest, EqualityByObjectIdAndIdentity)
{
    auto a = testjson::create();
    auto b = testjson::create();
    // Objects without ids are equal only to themselves, and null never counts as equal. Once ids
    // are set, equal ids make two objects equal.
    EXPECT_TRUE(a->isEqual(a.get()));
    EXPECT_FALSE(a->isEqual(b.get()));
    EXPECT_FALSE(a->isEqual(nullptr));
    a->setObjectId("x");
    b->setObjectId("x");
    EXPECT_TRUE(a->isEqual(b.get()));
    b->setObjectId("y");
    EXPECT_FALSE(a->isEqual(b.get()));
}

TEST_F(VorlithTest, ReadOnlyIsWrittenButNeverLoaded)
{
    SampleMonster monster;
    monster.grade = 3;
    EXPECT_EQ(monster.toDictionary()["grade"], 3);
    // grade is written out but ignored on load, and isPropertyReadOnly reports the readOnly mark
    // from the table.
    EXPECT_EQ(SampleMonster::objectFromDictionary(Json{{"grade", 3}})->grade, 0);
    EXPECT_TRUE(VorlithRuntimeHelper::isPropertyReadOnly("SampleMonster", "grade"));
    EXPECT_FALSE(VorlithRuntimeHelper::isPropertyReadOnly("SampleMonster", "level"));
}

TEST_F(VorlithTest, GetAccessorIsWhatSavingReads)
{
    SampleMonster monster;
    monster.setHp(10);
    monster.shadowBonus = 5;
    // Saving reads getHp, which gives 10 + 5 = 15. Loading passes 15 to setHp, so hp() is 15.
    EXPECT_EQ(monster.toDictionary()["hp"], 15);
    EXPECT_EQ(SampleMonster::objectFromDictionary(Json{{"hp", 15}})->hp(), 15);
}

TEST_F(VorlithTest, CheckKeyAddToDicLeavesPropertiesOut)
{
    SampleMonster monster;
    monster.speed = 2;
    // hideSpeed makes checkKeyAddToDic refuse "speed", so toDictionary leaves it out even though
    // its value is 2.
    monster.hideSpeed = true;
    EXPECT_FALSE(monster.toDictionary().contains("speed"));
    // Loading does not ask it.
    auto loaded = SampleMonster::objectFromDictionary(Json{{"speed", 2}});
    EXPECT_EQ(loaded->speed, 2);
}

TEST_F(VorlithTest, PropertyListHasOwnPropertiesFirstThenTheBases)
{
    // Vorlith itself and unknown class names have no properties.
    EXPECT_TRUE(VorlithRuntimeHelper::propertyNames("Vorlith").empty());
    EXPECT_TRUE(VorlithRuntimeHelper::propertyNames("NoSuchClass").empty());
    // A class's own properties come first, then its base's, each in registration order.
    EXPECT_EQ(VorlithRuntimeHelper::propertyNames("SampleFireRune"), (std::vector<std::string>{"burn", "runeId", "rate"}));
    const auto& boss = VorlithRuntimeHelper::propertyNames("SampleBossMonster");
    ASSERT_GE(boss.size(), 3u);
    EXPECT_EQ(boss[0], "rage");
    EXPECT_EQ(boss[1], "name");
    // The redeclared name appears only once, in second place, so the boss list is exactly one
    // entry (rage) longer than SampleMonster's.
    EXPECT_EQ(std::count(boss.begin(), boss.end(), "name"), 1);
    EXPECT_EQ(boss.size(), VorlithRuntimeHelper::propertyNames("SampleMonster").size() + 1);

    auto loaded = SampleBossMonster::objectFromDictionary(Json{{"name", "Big"}, {"level", 2}});
    EXPECT_EQ(loaded->name, "Big");
    EXPECT_EQ(loaded->level, 2);
}

TEST_F(VorlithTest, RuntimeHelperAnswersClassesOfProperties)
{
    // The class of mainRune is found through SampleBossMonster's base, and a non-object member
    // such as name gives "". An element class comes from the member's type unless elementClass
    // sets another one.
    EXPECT_EQ(VorlithRuntimeHelper::propertyClassForPropertyName("mainRune", "SampleBossMonster"), "SampleRune");
    EXPECT_EQ(VorlithRuntimeHelper::propertyClassForPropertyName("name", "SampleMonster"), "");
    EXPECT_EQ(VorlithRuntimeHelper::elementClassForPropertyName("runes", "SampleMonster"), "SampleRune");
    EXPECT_EQ(VorlithRuntimeHelper::elementClassForPropertyName("fireRunes", "SampleMonster"), "SampleFireRune");
    EXPECT_EQ(VorlithRuntimeHelper::elementClassForPropertyName("tags", "SampleMonster"), "dictionary");
    EXPECT_EQ(VorlithRuntimeHelper::elementClassForPropertyName("skillIds", "SampleMonster"), "");
}

TEST_F(VorlithTest, ClassesAreFoundByName)
{
    // named finds a registered class, and instantiate builds an object of it. isKindOf looks only
    // upward through the base chain.
    ASSERT_NE(VorlithClass::named("testjson"), nullptr);
    EXPECT_EQ(VorlithClass::named("testjson")->instantiate()->className(), "testjson");
    EXPECT_EQ(VorlithClass::named("NoSuchClass"), nullptr);
    EXPECT_TRUE(SampleFireRune::staticClass().isKindOf(Vorlith::staticClass()));
    EXPECT_FALSE(SampleRune::staticClass().isKindOf(SampleFireRune::staticClass()));
}

TEST_F(VorlithTest, ClassMayHoldObjectsOfItsOwnClass)
{
    Json tree = Json::parse(R"({"label":"root","children":[{"label":"leaf","children":[]}]})");
    // Nested elements of the same class make the round trip unchanged.
    EXPECT_EQ(SampleNode::objectFromDictionary(tree)->toDictionary(), tree);
}

TEST_F(VorlithTest, DescriptionNamesClassIdAndDictionary)
{
    auto object = testjson::create();
    object->desc = "abc";
    // Without an id, the description shows (null) and the dictionary has no id key. Once an id is
    // set, it appears in the header and first in the dictionary.
    EXPECT_EQ(object->description(), R"(#<testjson: id = (null) {"desc":"abc"}>)");
    object->setObjectId("9");
    EXPECT_EQ(object->description(), R"(#<testjson: id = 9 {"id":"9","desc":"abc"}>)");
}

} // namespace
