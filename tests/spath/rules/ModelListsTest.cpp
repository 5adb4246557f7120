/*
 * Checks how rule configuration reads the server config. Accepted and refused model lists come
 * from the device items of a named entry and are cached by name. The budgets of CIPChannelRule, in
 * contrast, are read again at every Configure. GetSignalTypeOption builds an option name from a
 * prefix, a signal type name and the processor name.
 */
#include "core/ServerConfigScope.h"
#include "spath/rules/DisableIpVideoRule.h"
#include "spath/rules/IpVideoRules.h"
#include "spath/rules/ModelLists.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Model lists are read once per process and name; every test uses names of its own.
class ModelListsTest : public ::testing::Test {
protected:
    void Write(const std::string& items)
    {
        WriteFileBytes(config.File(), "<serverconfig><config>" + items + "</config></serverconfig>");
    }

    ServerConfigScope config;
};

TEST_F(ModelListsTest, RulesOfOneNameShareTheListReadAtTheFirstConfiguration)
{
    // Only item values enter the list; the comment and the stray text are skipped.
    Write(R"(<item oid="Nuv shared"><device><!-- gone -->old<item value="CamA"/><item value="CamB"/></device></item>)");
    CIPAChannelRule first, second;
    first.Configure("Nuv shared");
    second.Configure("Nuv shared");
    ASSERT_TRUE(first.acceptedModels);
    EXPECT_EQ(first.acceptedModels, second.acceptedModels);
    EXPECT_EQ(*first.acceptedModels, (SPATH_MODEL_SET{"CamA", "CamB"}));
    EXPECT_FALSE(HasModel(first.acceptedModels.get(), "")) << "text before the first item names no model";

    // The file is rewritten, but the accepted list for this name was cached at the first
    // Configure, so the third rule still gets CamA and CamB. The refused list is first read after
    // the rewrite, so it gets CamZ.
    Write(R"(<item oid="Nuv shared"><device><item value="CamZ"/></device></item>)");
    CIPAChannelRule third;
    third.Configure("Nuv shared");
    EXPECT_EQ(third.acceptedModels, first.acceptedModels);
    EXPECT_EQ(*third.acceptedModels, (SPATH_MODEL_SET{"CamA", "CamB"})) << "edits count from the next start";

    std::shared_ptr<SPATH_MODEL_SET> refused;
    LoadDisabledModels("Nuv shared", refused);
    EXPECT_EQ(*refused, SPATH_MODEL_SET{"CamZ"}) << "the refused lists have a cache of their own";

    std::shared_ptr<SPATH_MODEL_SET> quoted;
    Write(R"(<item oid="Bob's Box"><device><item value="CamC"/></device></item>)");
    LoadAcceptedModels("Bob's Box", quoted);
    EXPECT_EQ(*quoted, SPATH_MODEL_SET{"CamC"}) << "a name with an apostrophe finds its item";
}

TEST_F(ModelListsTest, ProcessorBudgetsAreReadAtEveryConfiguration)
{
    // Budgets traced: total 2 from the plain item, 3 IP video sources from MAX.IPVIDEO, and a
    // per-source limit of 2 that follows the total. VLINK gets 7 per source with 8 sources, and
    // APP gets 1 use.
    Write(R"(<item oid="Tovra opts" value="2"/><item oid="MAX.IPVIDEO@Tovra opts" value="3"/>
        <item oid="VLINK@Tovra opts" value="7"/><item oid="MAX.APP@Tovra opts" value="1"/>)");
    CIPChannelRule rule;
    rule.Configure("Tovra opts");
    EXPECT_EQ(rule.name, "Tovra opts");
    const std::vector<int> budgets = {rule.totalLimit, rule.maxIpVideoSources, rule.ipVideoPerSource,
                                      rule.maxVlinkSources, rule.vlinkPerSource, rule.maxAppUses};
    EXPECT_EQ(budgets, (std::vector<int>{2, 3, 2, 8, 7, 1})) << "total, IP video, VLINK and APP budgets";

    std::shared_ptr<SPATH_MODEL_SET> apList, ownList;
    LoadDisabledModels("Velmora AP", apList);
    LoadDisabledModels("Tovra opts", ownList);
    EXPECT_EQ(rule.refusedModels, apList) << "refused models come from the fixed item";
    EXPECT_NE(rule.refusedModels, ownList);

    // After the rewrite only the total is set. MAX.IPVIDEO falls back to 16, and the per-source
    // limit follows the new total, 4.
    Write(R"(<item oid="Tovra opts" value="4"/>)");
    rule.Configure("Tovra opts");
    EXPECT_EQ(rule.totalLimit, 4);
    EXPECT_EQ(rule.maxIpVideoSources, 16);
    EXPECT_EQ(rule.ipVideoPerSource, 4);
}

TEST_F(ModelListsTest, SignalTypeOptionsAreNamedByPrefixTypeAndName)
{
    Write(R"(<item oid="MAX.IPVIDEO@P" value="3"/><item oid="HDMI@P" value="5"/><item oid="UNKNOWN@P" value="9"/>)");
    // Option names join prefix, type name and processor. Type 3 is IPVIDEO, so "MAX.IPVIDEO@P"
    // gives 3; with no prefix, "IPVIDEO@P" is absent and the default -1 comes back; type 7 reads
    // "HDMI@P".
    EXPECT_EQ(GetSignalTypeOption("MAX.", "P", 3, -1), 3);
    EXPECT_EQ(GetSignalTypeOption(nullptr, "P", 3, -1), -1);
    EXPECT_EQ(GetSignalTypeOption(nullptr, "P", 7, -1), 5);
    EXPECT_EQ(GetSignalTypeOption(nullptr, "P", 0x99, -1), 9) << "a code without a name";
}

} // namespace
