/*
 * Tests the review prompt and the component that offers it after a win. The prompt is loaded from
 * its real prefab into a dialog scene, then driven through its methods or by clicks on named
 * objects. Results are read from what a player would notice: the canvas group, star sprites,
 * visible buttons and opened URLs.
 */
#include "app/consent/app_review.h"

#include <gtest/gtest.h>

#include "app/consent/app_review_offer.h"
#include "app/consent/consent_fixture.h"
#include "app/options/app_settings.h"
#include "game/flow/game_status.h"
#include "game/frame/main.h"
#include "game/frame/model_ptr.h"

namespace HyperCasualTemplate {
namespace {

using testing::DialogScene;

// Holds one scene per test and the prompt loaded into it. `review` stays null until Load() has
// run, and IsOpen() needs it.
class AppReviewTest : public ::testing::Test {
  protected:
    // Merges `settings` into those of the prefab's third component before the object is created,
    // so keys not named keep the prefab's values. The index ties this helper to the component
    // order in the prefab. The tick lets the new object run a frame before a test looks at it.
    AppReview* Load(nlohmann::json settings = nlohmann::json::object()) {
        review =
            scene
                .Load("Prefabs/UI/Review",
                      [&](nlohmann::json& j) { j["components"][2]["settings"].update(settings); })
                ->GetComponent<AppReview>();
        scene.eng.Tick();
        return review;
    }
    // Counts the filled stars and checks that they form an unbroken row from the left. If stars 1
    // and 3 were filled, the count would be 1 at star 3 where 2 is expected, and the test would
    // fail.
    int FilledStars() const {
        int filled = 0;
        for (int i = 1; i <= 5; ++i) {
            auto* star = scene.Named<engine::Image>("ReviewStar" + std::to_string(i));
            EXPECT_TRUE(star->sprite() == "StarCircle" || star->sprite() == "StarFrame");
            if (star->sprite() == "StarCircle") {
                EXPECT_EQ(filled, i - 1) << "stars fill from the first";
                ++filled;
            }
        }
        return filled;
    }
    bool Shown(const char* name) const { return scene.eng.Find(name) != nullptr; }
    // Open means both visible and catching input. A half-way state counts as not open, so the
    // first test checks the two closed values separately.
    bool IsOpen() const {
        return review->canvasGroup()->alpha() == 1 && review->canvasGroup()->blocksRaycasts();
    }

    DialogScene scene;
    AppReview* review = nullptr;
};

// The initial rating is the lowest that allows submitting, 3, so the submit button shows at once.
TEST_F(AppReviewTest, StartsClosedWithTheLeastSubmittingRating) {
    Load();
    EXPECT_FALSE(IsOpen());
    EXPECT_FLOAT_EQ(review->canvasGroup()->alpha(), 0);
    EXPECT_FALSE(review->canvasGroup()->blocksRaycasts());
    EXPECT_EQ(review->appRating(), AppReview::kDefaultMinStarForSubmit);
    review->Open();
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(FilledStars(), 3);
    EXPECT_TRUE(Shown("ReviewSubmit"));
    EXPECT_TRUE(Shown("ReviewCancel"));
    EXPECT_FALSE(Shown("ReviewNotNow"));
}

// Covers every rating from 0 to 5. Zero stars offers only "not now", 1 and 2 only cancel, and from
// 3 upwards submit joins cancel.
TEST_F(AppReviewTest, StarsAndButtonsFollowTheRating) {
    struct Case {
        int rating;
        bool submit, cancel, notNow;
    };
    Load();
    review->Open();
    for (Case c :
         {Case{0, false, false, true}, Case{1, false, true, false}, Case{2, false, true, false},
          Case{3, true, true, false}, Case{4, true, true, false}, Case{5, true, true, false}}) {
        review->StarClick(c.rating);
        // Going from 0 up to 5 on the same prompt also shows that each click refreshes the stars
        // and buttons left by the previous one.
        EXPECT_EQ(FilledStars(), c.rating);
        EXPECT_EQ(Shown("ReviewSubmit"), c.submit) << c.rating;
        EXPECT_EQ(Shown("ReviewCancel"), c.cancel) << c.rating;
        EXPECT_EQ(Shown("ReviewNotNow"), c.notNow) << c.rating;
    }
}

TEST_F(AppReviewTest, StarButtonsSetTheirNumberAndCloseButtonsClose) {
    Load();
    review->Open();
    scene.Click("ReviewStar2");
    EXPECT_EQ(review->appRating(), 2);
    EXPECT_FALSE(Shown("ReviewSubmit"));
    scene.Click("ReviewStar5");
    EXPECT_EQ(review->appRating(), 5);
    scene.Click("ReviewCancel");
    EXPECT_FALSE(IsOpen());
    review->Open();
    // The "not now" button exists only at rating 0, and no star button gives 0, so the rating is
    // set directly.
    review->StarClick(0);
    scene.Click("ReviewNotNow");
    EXPECT_FALSE(IsOpen());
}

// The level must equal the configured one: 2 does not open the prompt when 3 is set. After the
// setting changes to 5, level 3 no longer opens it, which shows that the value is read at each
// call.
TEST_F(AppReviewTest, OpensOnlyAtTheConfiguredLevel) {
    Load();
    EXPECT_EQ(AppReview::ShowAppReviewMission(), 3);
    review->ShowAppReview(2);
    EXPECT_FALSE(IsOpen());
    review->ShowAppReview(3);
    EXPECT_TRUE(IsOpen());
    review->Close();
    ThirdParty::ConfigData::SetLocalValue(ThirdParty::Config::ShowAppReviewMission, int32_t{5});
    review->ShowAppReview(3);
    EXPECT_FALSE(IsOpen());
    review->ShowAppReview(5);
    EXPECT_TRUE(IsOpen());
}

TEST_F(AppReviewTest, SubmitClosesAndOpensTheStorePage) {
    Load();
    review->Open();
    review->StarClick(4);
    scene.Click("ReviewSubmit");
    EXPECT_FALSE(IsOpen());
    const std::string store = LoadAppSettings(scene.eng).storeUrl;
    // Without this check an empty address would make the comparison below meaningless.
    ASSERT_FALSE(store.empty());
    EXPECT_EQ(scene.eng.application().openedUrls(), (std::vector<std::string>{store}));
}

// With no address the prompt still closes, but no URL is opened.
TEST_F(AppReviewTest, EmptyStoreAddressOnlyCloses) {
    Load({{"appURL", ""}});
    review->Open();
    review->OpenStore();
    EXPECT_FALSE(IsOpen());
    EXPECT_TRUE(scene.eng.application().openedUrls().empty());
}

// The prompt opens only for a cleared stage at the configured level, 3. Level 2 fails on the
// number and the third case on the lost stage.
TEST_F(AppReviewTest, SuccessScreenOffersThePromptWithTheLevelJustWon) {
    struct Case {
        bool isClear;
        int level;
        bool opens;
    };
    for (Case c : {Case{true, 3, true}, Case{true, 2, false}, Case{false, 3, false}}) {
        // A fresh scene for each case, so an opened prompt or an earlier Main cannot affect the
        // next.
        DialogScene level;
        auto* prompt = level.Load("Prefabs/UI/Review")->GetComponent<AppReview>();
        auto* main = level.eng.CreateObject("Main")->AddComponent<HC::Main>();
        main->enabled(false);  // only its level status is needed here
        main->gameStatus(HC::MakeModel<HC::GameStatus>());
        main->gameStatus()->isClear(c.isClear);
        main->gameStatus()->stageLevel(c.level);
        auto* success = level.eng.CreateObject("SuccessView");
        // Inactive before the offer component is added, so the offer is made when the view is
        // shown below, with the level status already in place.
        success->SetActive(false);
        success->AddComponent<AppReviewOffer>()->appReview(prompt);
        level.eng.Tick();
        success->SetActive(true);
        level.eng.Tick();
        EXPECT_EQ(prompt->canvasGroup()->alpha() == 1, c.opens) << c.isClear << c.level;
    }
}

// The status would qualify, cleared at level 3, but the view is hidden again before the first
// tick, so the prompt must stay closed.
TEST_F(AppReviewTest, SuccessViewShownAndHiddenInOneFrameOffersNothing) {
    auto* prompt = scene.Load("Prefabs/UI/Review")->GetComponent<AppReview>();
    auto* main = scene.eng.CreateObject("Main")->AddComponent<HC::Main>();
    main->enabled(false);
    main->gameStatus(HC::MakeModel<HC::GameStatus>());
    main->gameStatus()->isClear(true);
    main->gameStatus()->stageLevel(3);
    auto* success = scene.eng.CreateObject("SuccessView");
    success->AddComponent<AppReviewOffer>()->appReview(prompt);
    success->SetActive(false);
    scene.eng.Tick();
    EXPECT_FLOAT_EQ(prompt->canvasGroup()->alpha(), 0);
}

}  // namespace
}  // namespace HyperCasualTemplate
