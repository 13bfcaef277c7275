#pragma once

#include <list>
#include <optional>
#include <set>
#include <string>

#include "engine/core/Event.h"
#include "playtest/pilot/Hands.h"
#include "playtest/pilot/route/Route.h"
#include "playtest/pilot/sight/Lookout.h"
#include "playtest/pilot/sight/Thing.h"

class Button;
class Panel;
class PlayerController;
class Playtest;
enum class PlayerInput;

/// Plays the running level by its route. It sees the world as a player who knows the level, and has a player's hands.
///
/// A step is a plain function that sets the hands and calls `Frame` until it is done. It needs no time limit of its
/// own: `Frame` throws when the step has taken too long, and when the level is over.
///
/// With a person's hands, what it chooses happens a little later. It leads its choices by the lag that it counts on:
/// it lets go of a direction before he gets there, and reckons with where he and what threatens him will be by then.
class Pilot {
public:
    explicit Pilot(Playtest& game, Handedness handedness = Handedness::Exact, uint64_t seed = 0);

    /// Plays until the level is won. Otherwise throws a `PlaytestError` that names the step and the hero's state.
    void Solve();
    /// The selected hero's place in the map of the present room, and how he is.
    std::string DescribeHero() const;

    // Eyes

    /// The selected one.
    PlayerController& Hero() const;
    Vec2 Feet() const;
    /// Where his feet will be when what the pilot chooses now reaches the game, as far as it can tell.
    Vec2 ExpectedFeet() const;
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
    /// Whether the use button would open a chest.
    bool IsBesideChest() const;
    /// Whether the button for that direction is on the screen.
    bool CanSteer(float direction) const;
    /// Says that it acts on something, which a player must then see: once an object and step.
    void Aim(const Node& object, const Rect& area);

    // Hands

    /// Holds left (-1), right (1) or neither until told otherwise.
    void Steer(float direction) { steering = direction; }
    /// Steers toward `x`, and lets go there. True once he is there, and nothing more is on its way; or, when he is only
    /// passing through, as soon as he will be there by the time his hands could do something else.
    bool SteerTo(float x, bool isPassing = false);
    /// Turns him round on the spot, with a short press of that direction.
    void Face(float direction);
    /// Presses and lets go. Nothing while a press of it is on its way.
    void Press(PlayerInput input);
    /// Nothing while the sword rests or the button is away, unless a chest has its place: then he opens the chest.
    void Strike();
    void Tap(Vec2 point);
    /// Runs frames until all that the hands are doing has reached the game.
    void AwaitHands();

    void Frame();
    void Frames(int count);

    /// Seconds, and physics steps, from a choice to its effect, as the pilot counts on them.
    float Lag() const { return hands.LagSeconds(); }
    int LagSteps() const;

    Lookout lookout;
    Hands hands;
    /// Where the next step flies him, if it does. A player goes into what throws him there without stopping.
    std::optional<float> onward;
    /// The rope, hook or zipline that he has last held on to.
    Ref<Node> handle;
    /// Seconds that he idles before each room, so that a run meets the traps at another moment.
    float dawdle = 0;
    /// Why the step is not getting on, for the report if its time runs out.
    std::string obstacle;

    Event<const RouteStep&> onStep;
    /// Just before each frame of the game runs, after the pilot has thought and his hands have acted.
    Event<> onTick;
    Event<> onFrame;
    /// What it acts on: what it strikes, and what the step names once the hero reaches it.
    Event<const Node&, const Rect&> onAim;

private:
    /// Ends the route from within any step.
    struct LevelWon {};
    /// Ends the step when the hero has come back at a room's way in after a death: the route goes on from `room`.
    struct Revived {
        size_t room;
    };

    void Play(const RouteStep& next, const RouteStep* after);
    /// Throws `Revived` when he has come back where a room begins.
    void ComeBack();
    /// Whether a person begins the room again, once, having lost his way in it: he has fallen from it, say.
    bool BeginsRoomAgain();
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
    /// The level's route, and the index in it of the step.
    Route route;
    size_t stepIndex = 0;
    /// The first steps of the rooms that he has begun again.
    std::set<size_t> roomsBegunAgain;
    int framesLeft = 0;
    std::list<Thing> watched;
    std::set<const Node*> aimedAt;
    /// The direction that is wanted for the next frame.
    float steering = 0;
    /// For how many frames the game has not taken the held direction.
    int framesUnheard = 0;
};
