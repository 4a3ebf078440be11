/*
 * Checks the lookup from an enum member to its default value, sort priority and display name,
 * first on the real configuration keys and then on a small enum with one annotated and one bare
 * member. The lookups go through the enum's DefaultValueTable, where a null result stands for a
 * member without annotation.
 */
#include "services/config/default_value_attribute.h"

#include <gtest/gtest.h>

#include "services/config/config.h"

namespace {

enum class Annotated { Given, Missing };

}  // namespace

// This stands outside the unnamed namespace because a specialization must be declared in a
// namespace that encloses the template's own. It also has to come before the first use of the
// table for Annotated.
template <>
struct ThirdParty::DefaultValueTable<Annotated> {
    static const DefaultValueAttribute* Find(Annotated member) {
        // Being static, the attribute outlives the call, so the returned pointer stays valid.
        static const DefaultValueAttribute given{2.5, 7, "Shown"};
        return member == Annotated::Given ? &given : nullptr;
    }
};

namespace {

using namespace ThirdParty;

TEST(DefaultValueAttributeTest, ConfigKeysCarryTheirPrioritiesAndDisplayNames) {
    struct Row {
        Config key;
        int32_t priority;
        const char* displayName;
    };
    for (Row row :
         {Row{Config::AdInterval, 200, ""}, Row{Config::ShowAppReviewMission, 201, ""},
          Row{Config::NotificationTime, 202, ""}, Row{Config::is_gdpr_countries, 203, "GDPR"},
          Row{Config::EnableProdDebug, 900, ""}}) {
        EXPECT_EQ(GetSortPriority(row.key), row.priority) << ConfigName(row.key);
        EXPECT_EQ(GetDisplayName(row.key), row.displayName) << ConfigName(row.key);
    }
    EXPECT_EQ(GetDefaultValue<int>(Config::ShowAppReviewMission), 3);
    // The default is an int, 15, and is converted to the type asked for.
    EXPECT_EQ(GetDefaultValue<std::string>(Config::AdInterval), "15");
}

TEST(DefaultValueAttributeTest, AMemberWithoutAnnotationGivesNothing) {
    EXPECT_TRUE(IsNone(GetDefaultValue(Annotated::Missing)));
    EXPECT_FALSE(GetDefaultValue<bool>(Annotated::Missing));
    EXPECT_EQ(GetDefaultValue<int>(Annotated::Missing), 0);
    EXPECT_EQ(GetDefaultValue<float>(Annotated::Missing), 0.0f);
    EXPECT_EQ(GetDefaultValue<std::string>(Annotated::Missing), "");
    EXPECT_EQ(GetSortPriority(Annotated::Missing), 0);
    EXPECT_EQ(GetDisplayName(Annotated::Missing), "");

    EXPECT_EQ(GetDefaultValue(Annotated::Given), BoxedValue{2.5});
    EXPECT_EQ(GetDefaultValue<int>(Annotated::Given), 3);  // rounded half away from zero
    EXPECT_EQ(GetDefaultValue<std::string>(Annotated::Given), "2.5");
    EXPECT_EQ(GetSortPriority(Annotated::Given), 7);
    EXPECT_EQ(GetDisplayName(Annotated::Given), "Shown");
}

}  // namespace
