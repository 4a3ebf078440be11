// The touching contacts kept from the listener's begin and end calls: after every step they
// are the world's touching contacts in the world's own list order, while bodies crowd, part,
// are destroyed mid-contact, switched off and added.
#include "engine/physics/touching_contacts.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using engine::TouchingContacts;

namespace {

class Listener : public b2ContactListener {
  public:
    TouchingContacts touching;
    void BeginContact(b2Contact* contact) override { touching.Begin(contact); }
    void EndContact(b2Contact* contact) override { touching.End(contact); }
};

class TouchingContactsTest : public ::testing::Test {
  protected:
    TouchingContactsTest() : world(b2Vec2(0, 0)) {
        world.SetContactListener(&listener);
        // A closed chain around the field: one fixture, one contact per edge a disc touches.
        b2BodyDef def;
        b2Body* walls = world.CreateBody(&def);
        const b2Vec2 corners[4] = {{-4, -4}, {4, -4}, {4, 4}, {-4, 4}};
        b2ChainShape chain;
        chain.CreateLoop(corners, 4);
        walls->CreateFixture(&chain, 0);
    }

    /// Small deterministic numbers in [-1, 1].
    float Next() {
        _state = _state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<float>(_state >> 40) / static_cast<float>(1 << 23) - 1.0f;
    }

    b2Body* Disc(b2Vec2 at, bool sensor = false) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position = at;
        def.linearVelocity = b2Vec2(Next() * 3, Next() * 3);
        b2Body* body = world.CreateBody(&def);
        b2CircleShape circle;
        circle.m_radius = 0.25f;
        b2FixtureDef fixture;
        fixture.shape = &circle;
        fixture.density = 1;
        fixture.isSensor = sensor;
        body->CreateFixture(&fixture);
        return body;
    }

    void Step() {
        world.Step(1.0f / 50, 8, 3);
        listener.touching.Reorder(world.GetContactList());
    }

    /// The world's touching contacts, walking its whole list.
    std::vector<b2Contact*> Walked() {
        std::vector<b2Contact*> out;
        for (b2Contact* c = world.GetContactList(); c; c = c->GetNext())
            if (c->IsTouching()) out.push_back(c);
        return out;
    }
    std::vector<b2Contact*> Kept() const {
        std::vector<b2Contact*> out;
        listener.touching.ForEach([&](b2Contact* c) { out.push_back(c); });
        return out;
    }

    Listener listener;
    b2World world;

  private:
    uint64_t _state = 12345;
};

TEST_F(TouchingContactsTest, MatchesTheWorldsTouchingContactsInListOrderEveryStep) {
    std::vector<b2Body*> discs;
    for (int i = 0; i < 120; ++i) discs.push_back(Disc({Next() * 3.5f, Next() * 3.5f}, i % 7 == 0));
    size_t mostTouching = 0;
    for (int step = 0; step < 600; ++step) {
        // Stir the crowd, so that contacts begin and end all the time.
        for (b2Body* d : discs)
            if (Next() > 0.8f) d->SetLinearVelocity({Next() * 4, Next() * 4});
        if (step % 25 == 10) {  // one goes while touching, one comes, one leaves and returns
            world.DestroyBody(discs[static_cast<size_t>(step) % discs.size()]);
            discs[static_cast<size_t>(step) % discs.size()] = Disc({Next() * 3, Next() * 3});
            b2Body* off = discs[static_cast<size_t>(step * 7) % discs.size()];
            off->SetEnabled(!off->IsEnabled());
        }
        Step();
        const std::vector<b2Contact*> walked = Walked();
        ASSERT_EQ(Kept(), walked) << "at step " << step;
        ASSERT_EQ(listener.touching.size(), walked.size());
        mostTouching = std::max(mostTouching, walked.size());
    }
    EXPECT_GT(mostTouching, 60u) << "a crowd, not a few pairs";
}

// Bodies put on one spot overlap all at once: every pair begins in the same step, with
// thousands of contacts that do not touch yet between each new one and the next touching one.
TEST_F(TouchingContactsTest, KeepsTheListOrderWhenACrowdIsStackedOnOneSpot) {
    std::vector<b2Body*> discs;
    for (int i = 0; i < 150; ++i) discs.push_back(Disc({Next() * 0.01f, Next() * 0.01f}));
    for (int step = 0; step < 40; ++step) {
        if (step == 20)
            for (int i = 0; i < 60; ++i) discs.push_back(Disc({Next() * 0.01f, Next() * 0.01f}));
        Step();
        const std::vector<b2Contact*> walked = Walked();
        ASSERT_EQ(Kept(), walked) << "at step " << step;
        ASSERT_EQ(listener.touching.size(), walked.size());
    }
}

TEST_F(TouchingContactsTest, EmptiesWhenEveryBodyIsGone) {
    std::vector<b2Body*> discs;
    for (int i = 0; i < 40; ++i) discs.push_back(Disc({Next() * 1.5f, Next() * 1.5f}));
    Step();
    ASSERT_GT(listener.touching.size(), 0u);
    for (b2Body* d : discs) world.DestroyBody(d);
    EXPECT_EQ(listener.touching.size(), 0u);
    EXPECT_TRUE(Kept().empty());
}

}  // namespace
