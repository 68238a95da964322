/*
 * Feeds small JSON files to newEmitter() and judges the particles by what they draw. emitterWith()
 * completes a file with texture, size and lifespan, and drawn() turns the vertices of the stage's
 * draw list back into particle centres. Tests advance time through run() and step(), so positions
 * and counts can be worked out from the settings.
 */
#include "engine/particles/emitter.h"

#include "engine/data/json.h"
#include "engine/enginetest.h"
#include "engine/render/painter.h"

namespace frostfin {
namespace {

class EmitterTest : public EngineTest {
protected:
    EmitterTest() : EngineTest("") {
        folder.write("resource/fx/dot.png", *encodeImage(Bitmap(4, 4), ImageFormat::png));
    }

    /// At (500, 400), with particles of size 2 that live a second.
    Ref<Emitter> emitterWith(const std::string& more) {
        // The caller's text goes in before the closing brace, so it must hold at least one field
        // and end without a comma.
        folder.write("resource/fx/a.json", R"({"textureFileName": "dot.png", "particleLifespan": 1,
            "startParticleSize": 2, "finishParticleSize": 2, )" +
                                               more + "}");
        return newEmitter({}, "fx/a.json", {500, 400});
    }

    /// The centres of the particles as they are drawn, oldest first.
    std::vector<Point> drawn() {
        DrawList list{1280, 800, {0, 0, 1280, 800}};
        Painter(list, {}).drawObject(*stage());
        EXPECT_LE(list.batches.size(), 1u);
        std::vector<Point> centres;
        // Four vertices make a particle, the top left first; half of its size of 2 leads to its
        // centre.
        for (const auto& batch : list.batches)
            for (std::size_t i = 0; i < batch.mesh.vertices.size(); i += 4)
                centres.push_back({batch.mesh.vertices[i].x + 1, batch.mesh.vertices[i].y + 1});
        return centres;
    }
};

TEST_F(EmitterTest, AStreamFliesUnderGravityFreezesInAPauseAndDrainsAfterAStop) {
    const auto emitter = emitterWith(R"("maxParticles": 30, "angle": -90, "speed": 200, "gravityx": 100)");
    run(900ms);
    // After 0.9s the oldest is near 500 + 100 * 0.9 * 0.9 / 2 = 540.5 across and 400 - 200 * 0.9 =
    // 220 down.
    EXPECT_LT(distance(drawn().front(), {540, 223}), 6);
    run(2s);
    const auto stream = drawn();
    EXPECT_NEAR(stream.size(), 30, 1);

    emitter->pause();
    run(1s);
    EXPECT_EQ(drawn(), stream);
    // start() lets the particles move again, and stop() then ends the supply alone: those in
    // flight live out their second.
    emitter->start();
    emitter->stop();
    run(500ms);
    EXPECT_NEAR(drawn().size(), 15, 1);
    run(1s);
    EXPECT_TRUE(drawn().empty());
    EXPECT_FALSE(emitter->isRemoved());
}

TEST_F(EmitterTest, APacedEmitterStepsInOneFrameOfEveryFewAndKeepsItsRate) {
    const auto emitter = emitterWith(R"("maxParticles": 30, "angle": -90, "speed": 200)");
    emitter->stepsEvery = 3;
    run(2s);
    EXPECT_NEAR(drawn().size(), 30, 1);
    int changes = 0;
    for (int frame = 0; frame < 6; ++frame) {
        const auto before = drawn();
        step();
        changes += drawn() != before;
    }
    EXPECT_EQ(changes, 2);
}

TEST_F(EmitterTest, RadialParticlesSpiralInwards) {
    emitterWith(R"("maxParticles": 1, "emitterType": 1, "maxRadius": 200, "minRadius": 0, "rotatePerSecond": 180)");
    step(16);
    // About half a life on, the radius is down from 200 to 100 and a quarter turn is done, which
    // puts the particle 100 below the emitter.
    EXPECT_LT(distance(drawn().at(0), {500, 500}), 14);
}

TEST_F(EmitterTest, ATrailStaysBehindOnlyWhenAskedTo) {
    for (const bool absolute : {false, true}) {
        auto emitter = emitterWith(fmt::format(R"("maxParticles": 1, "absolutePosition": {})", absolute));
        step();
        emitter->x = 600;
        EXPECT_EQ(drawn().at(0).x, absolute ? 500 : 600);
        discard(emitter);
    }
}

TEST_F(EmitterTest, ABurstFreesItselfUnlessItWaitsOrIsKept) {
    // 0.05s at 1000 a second would make 50 particles, so the limit of 20 decides.
    const std::string burst = R"("maxParticles": 20, "duration": 0.05, "emissionRate": 1000)";
    const auto once = emitterWith(burst), waiting = emitterWith(burst), kept = emitterWith(burst);
    // Stopped before its first frame, it waits for start() with its burst unspent.
    waiting->stop();
    kept->removesItself = false;
    run(900ms);
    EXPECT_EQ(drawn().size(), 40u);
    run(300ms);
    EXPECT_TRUE(once->isRemoved());
    once->start();
    waiting->start();
    kept->start();
    step(3);
    EXPECT_EQ(drawn().size(), 40u);
}

TEST_F(EmitterTest, ItsParticlesTakeNoDrawsFromTheGame) {
    emitterWith(R"("maxParticles": 50)");
    // A copy of the game's generator as it stands; if the emitter drew from the shared one, the
    // next numbers would differ.
    Random untouched = rng();
    run(1s);
    EXPECT_EQ(rng().real(), untouched.real());
}

TEST_F(EmitterTest, AnUnusableFileIsReportedAndAnAbsurdOneIsHeldInBounds) {
    // The last two are valid JSON but unusable: one names no texture, the other asks for -5
    // particles.
    for (const char* text : {"", "{", "[]", R"({"maxParticles": 5, "particleLifespan": 1})",
                             R"({"maxParticles": -5, "particleLifespan": 1, "textureFileName": "dot.png"})"}) {
        folder.write("resource/fx/bad.json", text);
        EXPECT_FALSE(newEmitter({}, "fx/bad.json")) << text;
        faults.expect(Fault::Kind::corruptFile, "fx/bad.json");
    }
    EXPECT_FALSE(newEmitter({}, "fx/none.json"));
    faults.expect(Fault::Kind::missingFile, "fx/none.json");

    emitterWith(R"("maxParticles": 1e300, "emissionRate": 1e300)");
    step(2);
    EXPECT_EQ(drawn().size(), 4000u);
}

}  // namespace
}  // namespace frostfin
