/*
 * Moves numbers of display objects from their present values to given ends over time.
 * Tweener::step gives each tween its turn; the tween waits out its delay, reads its start values
 * once, then sets its numbers through the easing curve until its runs are used up. Cancelling goes
 * through cancelIf, whose filter sees the target and the tag. A cancelled tween leaves the numbers
 * where they stand.
 */
#include "engine/motion/tweener.h"

#include "engine/display/displayobject.h"

namespace frostfin {

class Tweener::Tween : public Job {
public:
    // pRunStart reads the delay from pHow, so pHow must stay declared before it.
    Tween(const Lifetime& owner, Ref<DisplayObject> target, std::vector<TweenedNumber> numbers, TweenTo how)
        : Job(owner.token()),
          pTarget(std::move(target)),
          pNumbers(std::move(numbers)),
          pHow(std::move(how)),
          pRunStart(now() + pHow.delay) {}

    bool isActive() const override { return Job::isActive() && !pTarget->isRemoved(); }
    bool matches(const Filter& filter) const { return filter(pTarget, pHow.tag); }

    void step() {
        if (!hasCome(pRunStart)) return;
        if (!pStarted) begin();
        // onStart may have cancelled this tween or removed its target.
        if (!isActive()) return;
        if (hasCome(pRunStart + pHow.time))
            endRun();
        else
            show(timePassed());
    }

private:
    void begin() {
        pStarted = true;
        if (pHow.onStart) guarded(pHow.onStart);
        if (!isActive()) return;
        // Read after onStart, so that a value set there is where the tween starts.
        for (const auto& number : pNumbers) pFrom.push_back(number.get());
    }

    void endRun() {
        if (pHow.iterations != kForever && ++pRunsDone >= pHow.iterations) {
            finish();
            show(1);
            if (pHow.onComplete) pHow.onComplete();
            return;
        }
        // Adds the run's length instead of taking the present time, so no time is lost between
        // runs: a 500 ms run noticed at 516 ms is followed by one already 16 ms old.
        pRunStart += pHow.time;
        show(timePassed());
        if (pHow.onRepeat) pHow.onRepeat();
    }

    // A tween without length counts as fully passed, which also avoids a division by zero.
    double timePassed() const { return pHow.time > 0ms ? std::clamp((now() - pRunStart) / pHow.time, 0.0, 1.0) : 1; }

    void show(double time) {
        const double way = pHow.easing(time);
        // A curve value outside 0..1 carries the number past its ends: from 0 to 100, a way of 1.1
        // sets 110.
        for (std::size_t i = 0; i < pFrom.size(); ++i) pNumbers[i].set(std::lerp(pFrom[i], pNumbers[i].to, way));
    }

    Ref<DisplayObject> pTarget;
    std::vector<TweenedNumber> pNumbers;
    std::vector<double> pFrom;
    TweenTo pHow;
    Millis pRunStart;
    int pRunsDone = 0;
    bool pStarted = false;
};

Handle Tweener::start(const Lifetime& owner, const Ref<DisplayObject>& target, std::vector<TweenedNumber> numbers,
                      TweenTo how) {
    if (target->isRemoved()) return {};
    return pTweens.add(std::make_shared<Tween>(owner, target, std::move(numbers), std::move(how)));
}

void Tweener::cancelIf(const Filter& matches) {
    pTweens.forEach([&](Tween& tween) {
        if (tween.matches(matches)) tween.finish();
    });
}

void Tweener::step() {
    pTweens.forEach([](Tween& tween) { tween.step(); });
}

void Tweener::clear() {
    pTweens.clear();
}

std::vector<TweenedNumber> tweenedProperties(DisplayObject& object, const TweenTo& to) {
    std::vector<TweenedNumber> numbers;
    const auto add = [&](double& property, std::optional<double> end) {
        // The closures refer to the object's own fields, so the object must live as long as the
        // numbers are in use.
        if (end) numbers.push_back({[&property] { return property; }, [&property](double v) { property = v; }, *end});
    };
    add(object.x, to.x);
    add(object.y, to.y);
    // The single axis wins over both: scale 2 with xScale 3 gives 3 across and 2 down.
    add(object.xScale, to.xScale ? to.xScale : to.scale);
    add(object.yScale, to.yScale ? to.yScale : to.scale);
    add(object.rotation, to.rotation);
    add(object.alpha, to.alpha);
    return numbers;
}

void cancelTweens(const Ref<DisplayObject>& target) {
    tweener().cancelIf([&](const auto& tweened, const auto&) { return tweened == target; });
}

void cancelTweensTagged(const std::string& tag) {
    // An empty tag would match every tween that was given none.
    if (tag.empty()) return;
    tweener().cancelIf([&](const auto&, const auto& tweenTag) { return tweenTag == tag; });
}

void cancelAllTweens() {
    // Climbs from the target through its parents. Running out of parents means that none of them
    // keeps its tweens, so the tween goes.
    tweener().cancelIf([](Ref<DisplayObject> object, const auto&) {
        while (object && !object->keepsTweens) object = object->parent();
        return !object;
    });
}

}  // namespace frostfin
