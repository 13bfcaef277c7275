#pragma once

#include <list>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "playtest/pilot/route/Route.h"
#include "playtest/pilot/sight/Lookout.h"
#include "playtest/pilot/sight/Thing.h"

class Button;
class Panel;
class PlayerController;
class Playtest;
enum class PlayerInput;

/// Plays the running level by its route. It sees the whole world, but has only a player's hands.
///
/// A step is a plain function that sets the hands and calls `Frame` until it is done. It needs no time limit of its
/// own: `Frame` throws when the step has taken too long, and when the level is over.
class Pilot {
public:
    explicit Pilot(Playtest& game);

    /// Plays until the level is won. Otherwise throws a `PlaytestError` that names the step and the hero's state.
    void Solve();
    /// The selected hero's place in the map of the present room, and how he is.
    std::string DescribeHero() const;

    // Eyes

    /// The selected one.
    PlayerController& Hero() const;
    Vec2 Feet() const;
    /// He stands, and is not just passing a ledge.
    bool HasFooting() const;
    Node& Level() const { return *content; }
    /// The room that the step belongs to, or all of a level that is drawn whole.
    Node& Room() const;
    /// The objects of that name: those of the room if it has any. There must be one.
    std::vector<Node*> FindAll(std::string_view name) const;
    /// Follows an object until the step ends. Takes a few frames, to see how it moves.
    const Thing& Watch(std::string_view name);
    const Thing& Watch(Node& object);
    /// Whether the use button has taken the place of the attack button.
    bool CanUse() const;

    // Hands

    /// Holds left (-1), right (1) or neither until told otherwise.
    void Steer(float direction) { steering = direction; }
    /// Steers toward `x`, and lets go there. True once he is there.
    bool SteerTo(float x);
    /// Turns him round on the spot, over the next two frames.
    void Face(float direction);
    /// Presses and lets go, at the start of the next frame.
    void Press(PlayerInput input);
    /// Nothing while the sword rests or the button is away.
    void Strike();
    void Tap(Vec2 point);

    void Frame();
    void Frames(int count);

    Lookout lookout;
    /// Seconds that he idles before each room, so that a run meets the traps at another moment.
    float dawdle = 0;
    /// Why the step is not getting on, for the report if its time runs out.
    std::string obstacle;

    Event<const RouteStep&> onStep;
    Event<> onFrame;

private:
    /// Ends the route from within any step.
    struct LevelWon {};

    void HoldKey(float direction);
    void Play(const RouteStep& next);
    void AwaitVictory();
    void CheckLevel();
    void AnswerPopUps();
    void FollowTutorial();
    bool IsSteeringHeard() const;

    Playtest& game;
    Ref<Node> content;
    Ref<Button> useButton;
    /// The panels that keep a player from the controls while they are open.
    std::vector<Ref<Panel>> popUps;
    /// As they were in the last frame before the level ended.
    int heartsInPlay = 0;

    RouteStep step;
    int framesLeft = 0;
    std::list<Thing> watched;
    /// The direction that is wanted for the next frame, and the one whose key is down.
    float steering = 0;
    float held = 0;
    /// For how many frames the game has not taken the held direction.
    int framesUnheard = 0;
};
