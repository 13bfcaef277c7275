/*
 * Turns written clips into playable ones and poses nodes with them. On loading, a ClipBook merges
 * the shared and the own clips, and each channel becomes a curve that refers by index to an entry
 * in properties, which the clips share. After that Begin makes a clip current, OnFrame moves the
 * time on and passes events, and Apply poses the nodes for the present time. An event may itself
 * begin a clip, which OnFrame notices by the changes counter.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/ClipBook.h"
#include "engine/content/Assets.h"
#include "engine/core/Log.h"
#include "engine/graphics/SpriteRenderer.h"

namespace {

/// The first five are the kinds of `NodeProperty`.
constexpr std::array PROPERTY_NAMES{"move", "turn", "scale", "opacity", "color", "active", "sprite"};

const Value& LoadShared(const Value& name) {
    const std::string file = "animators/" + name.Text() + ".yaml";
    return Assets::Get().Cached<Value>(file, [&] { return Assets::Get().LoadYaml(file, name.where); });
}

}  // namespace

void Read(const Reader& reader, Animator::Unread& result) {
    // Keeps a pointer and copies nothing, so the content must still be there when OnLoad reads it.
    result.value = reader.value.IsNull() ? nullptr : &reader.value;
}

void Animator::Describe(Schema<Animator>& schema) {
    schema.Order(ENGINE_ORDER)
        .Field("from", &Animator::from)
        .Field("clips", &Animator::ownClips)
        .Field("speed", &Animator::speed)
        .Field("realTime", &Animator::realTime)
        .Operation("SetTrigger", &Animator::SetTrigger);
}

void Animator::OnLoad() {
    ClipBook book;
    if (from.value) book.Add(LoadShared(*from.value));
    // The animator's own clips come second, so that they replace or extend shared ones of the same
    // name.
    if (ownClips.value) book.Add(*ownClips.value);
    const std::vector<WrittenClip> written = book.Resolve();
    Require(!written.empty(), "an Animator needs \"clips\" or \"from\"");

    // Every clip gets its place and name before one is read, because next is looked up by name and
    // kept as a pointer into this vector. Resizing it later would leave those pointers dangling.
    clips.resize(written.size());
    for (size_t i = 0; i < clips.size(); ++i) clips[i].name = written[i].name;
    for (size_t i = 0; i < clips.size(); ++i) ReadClip(written[i], clips[i]);
}

void Animator::ReadClip(const WrittenClip& written, Clip& clip) {
    clip.length = written.length;
    for (const WrittenChannel& channel : written.channels) {
        if (channel.entry->key == "events") {
            clip.events = channel.AsCues<Bindings>([&](const Value& calls) {
                return Reader{calls, node}.As<Bindings>();
            });
        } else if (!ReadSetting(*channel.entry, clip)) {
            ReadChannel(channel, clip);
        }
    }
}

bool Animator::ReadSetting(const Value& entry, Clip& clip) const {
    const Reader reader{entry};
    if (entry.key == "loop") {
        Read(reader, clip.loops);
    } else if (entry.key == "mix") {
        Read(reader, clip.mix);
    } else if (entry.key == "trigger") {
        Read(reader, clip.triggers);
    } else if (entry.key == "flag") {
        Read(reader, clip.flag);
    } else if (entry.key == "next") {
        const auto next = std::ranges::find(clips, entry.Text(), &Clip::name);
        if (next == clips.end()) reader.FailUnknown("clip");
        clip.next = &*next;
    } else {
        return false;
    }
    return true;
}

void Animator::ReadChannel(const WrittenChannel& channel, Clip& clip) {
    const Value property = Value::OfText(std::string(channel.Property()), channel.entry->where);
    const Reader reader{property, node};
    // For active and sprite the number is no kind; their branches below leave it unused.
    const auto kind = static_cast<NodeProperty::Kind>(reader.Choose(PROPERTY_NAMES));
    Node& target = channel.Target().empty() ? *node : reader.FindNode(channel.Target());

    if (property.text == "active") {
        clip.activities.push_back(
            {&target, channel.AsCues<bool>([](const Value& on) { return Reader{on}.As<bool>(); })});
    } else if (property.text == "sprite") {
        if (!target.Get<SpriteRenderer>()) reader.Fail("\"" + target.name + "\" has no SpriteRenderer");
        const auto read = [](const Value& name) { return Reader{name}.As<Sprite>(); };
        clip.sprites.push_back({target.Get<SpriteRenderer>(), channel.AsCues<Sprite>(read)});
    } else {
        if (kind == NodeProperty::Kind::Color && !target.Get<Drawable>()) {
            reader.Fail("\"" + target.name + "\" has nothing to colour");
        }
        const size_t index = PropertyIndex(target, kind);
        clip.channels.push_back({index, Curve(channel.Keys(), properties[index].CurveType())});
    }
}

size_t Animator::PropertyIndex(Node& target, NodeProperty::Kind kind) {
    const auto isIt = [&](const NodeProperty& property) { return property.Is(target, kind); };
    const size_t index = std::ranges::find_if(properties, isIt) - properties.begin();
    // Appending can move the entries, which is why channels hold an index and not a reference.
    if (index == properties.size()) properties.emplace_back(target, kind);
    return index;
}

const Animator::Clip* Animator::TriggeredBy(std::string_view trigger) const {
    const auto found =
        std::ranges::find_if(clips, [&](const Clip& clip) { return std::ranges::count(clip.triggers, trigger); });
    return found == clips.end() ? nullptr : &*found;
}

void Animator::SetTrigger(const std::string& trigger) {
    const Clip* clip = TriggeredBy(trigger);
    if (!clip) return Log::Fault("the animator of \"{}\" has no trigger \"{}\"", node->name, trigger);
    // A clip that is under way is left alone, but one that is over can be triggered again.
    if (IsRunning() && (clip != current || isOver)) Begin(clip, clip->mix);
}

void Animator::SetBool(const std::string& flag, bool value) {
    const auto clip = std::ranges::find(clips, flag, &Clip::flag);
    if (clip == clips.end()) return Log::Fault("the animator of \"{}\" has no flag \"{}\"", node->name, flag);
    // Nothing happens when the flag already matches what plays. Clearing it leads to the clip's
    // next, or to rest if there is none, with the flagged clip's own mix both ways.
    if (IsRunning() && value != (current == &*clip)) Begin(value ? &*clip : clip->next, clip->mix);
}

void Animator::Restart() {
    if (!IsRunning()) return;
    const Clip& first = clips.front();
    // The first clip starts by itself only if it has neither trigger nor flag; otherwise
    // everything starts at rest.
    Begin(first.triggers.empty() && first.flag.empty() ? &first : nullptr, 0);
}

void Animator::Begin(const Clip* clip, float mix) {
    current = clip;
    time = 0;
    fadeTime = mix;
    isOver = false;
    ++changes;
    for (NodeProperty& property : properties) property.BeginFade();
    Apply();
}

void Animator::OnFrame() {
    if (isOver) return;
    const double before = time;
    time += speed * (realTime ? Time::RealDelta() : Time::Delta());
    const unsigned changesBefore = changes;
    const auto goesOn = [&] { return changes == changesBefore && IsRunning(); };
    // With a mix of 0.8 s, a clip of 0.5 s is over at 0.8 s, not before. The comparison with the
    // length is strict because Pass leaves out its upper end: an event at phase 1 is passed only
    // once the time has gone beyond the length.
    isOver = time >= fadeTime && (!current || (!current->loops && time > current->length));

    Apply();
    if (!current || !goesOn()) return;
    current->events.Pass(before / current->length, time / current->length, current->loops, [&](const Bindings& calls) {
        calls.Invoke();
        return goesOn();
    });
    // A flagged clip does not move on to its next by itself; SetBool does that when the flag is
    // cleared.
    if (goesOn() && isOver && current->next && current->flag.empty()) Begin(current->next, current->next->mix);
}

void Animator::Apply() {
    const Clip* clip = current;
    // At 0.1 s into a mix of 0.4 s the fade is 0.25. A mix of 0 takes the other branch, so nothing
    // is divided by it.
    const float fade = time < fadeTime ? static_cast<float>(time) / fadeTime : 1;
    for (size_t i = 0; i < properties.size(); ++i) {
        if (!clip || std::ranges::count(clip->channels, i, &Clip::Channel::property) == 0) properties[i].Release(fade);
    }
    if (!clip) return;

    const float phase = PhaseAfter(time / clip->length, clip->loops);
    for (const auto& [property, curve] : clip->channels) properties[property].Drive(curve.At(phase), fade);
    for (const auto& [renderer, sprites] : clip->sprites) {
        if (const Sprite* sprite = sprites.At(phase); sprite && renderer) renderer->sprite = *sprite;
    }
    for (const auto& [target, switches] : clip->activities) {
        if (const bool* active = switches.At(phase); active && target) target->SetActive(*active);
    }
}
