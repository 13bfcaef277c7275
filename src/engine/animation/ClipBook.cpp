/*
 * Merges clips that are written in several places into complete ones and reads the times of their
 * keys. Add files each clip under its name as a further version; Resolve starts from the newest
 * version of each name, works out the clips it extends first, and lays its own channels over
 * theirs. Keys then turns a channel's entries into phases between 0 and 1.
 */
#include "engine/animation/ClipBook.h"

#include <algorithm>

#include "engine/content/Reader.h"
#include "engine/core/Text.h"

namespace {

/// Only a circle of clips extends deeper than this.
constexpr int MAX_DEPTH = 16;

void Put(WrittenClip& clip, const WrittenChannel& channel) {
    std::erase_if(clip.channels, [&](const WrittenChannel& old) { return old.entry->key == channel.entry->key; });
    clip.channels.push_back(channel);
}

}  // namespace

std::string_view WrittenChannel::Target() const {
    const size_t dot = entry->key.rfind('.');
    return std::string_view(entry->key).substr(0, dot == std::string::npos ? 0 : dot);
}

std::string_view WrittenChannel::Property() const {
    // Without a dot, rfind gives npos, and adding 1 wraps it to 0, so the whole key is the
    // property.
    return std::string_view(entry->key).substr(entry->key.rfind('.') + 1);
}

std::vector<WrittenKey> WrittenChannel::Keys(bool mayBeEmpty) const {
    if (entry->IsText()) return {{0, entry}};
    if (entry->items.empty() && !mayBeEmpty) entry->Fail("\"" + entry->key + "\" has no keys");

    std::vector<WrittenKey> keys;
    const float gaps = std::max(static_cast<float>(entry->items.size()) - 1, 1.0f);
    for (const Value& item : entry->items) {
        // A list is spread evenly, so three items lie at 0, 0.5 and 1. In a map the key is a time:
        // 0.5 in a clip of length 2 gives 0.25, and one that is no number turns negative and fails
        // below.
        const float phase =
            entry->IsList() ? static_cast<float>(keys.size()) / gaps : ParseFloat(item.key).value_or(-1) / length;
        if (phase < 0 || phase > 1 || (!keys.empty() && phase <= keys.back().phase)) {
            item.Fail("the times of \"" + entry->key + "\" must rise, and lie within the clip's length");
        }
        keys.push_back({phase, &item});
    }
    return keys;
}

void ClipBook::Add(const Value& clips) {
    for (const Value& clip : clips.Entries()) {
        const auto known = std::ranges::find(pages, clip.key, &Page::name);
        (known != pages.end() ? *known : pages.emplace_back(Page{clip.key, {}})).versions.push_back(&clip);
    }
}

std::vector<WrittenClip> ClipBook::Resolve() const {
    std::vector<WrittenClip> clips;
    for (const Page& page : pages) clips.push_back(Resolve(page, page.versions.size() - 1, 0));
    return clips;
}

WrittenClip ClipBook::Resolve(const Page& page, size_t version, int depth) const {
    const Value& written = *page.versions[version];
    WrittenClip clip{page.name, 1, {}};
    if (const Value* extends = written.Find("extends")) {
        const auto bases = extends->IsText() ? std::span(extends, 1) : std::span(extends->Items());
        for (const Value& name : bases) {
            const WrittenClip base = ResolveBase(name, page, version, depth + 1);
            // The first base alone passes on its length.
            if (&name == bases.data()) clip.length = base.length;
            for (const WrittenChannel& channel : base.channels) Put(clip, channel);
        }
    }
    if (const Value* length = written.Find("length")) {
        clip.length = Reader{*length}.As<float>();
        if (clip.length <= 0) length->Fail("a clip's length must be above 0");
    }
    for (const Value& entry : written.Entries()) {
        // Channels taken from a base keep the length they were written with, so their keys stretch
        // along with the heir.
        if (entry.key != "extends" && entry.key != "length") Put(clip, {&entry, clip.length});
    }
    return clip;
}

WrittenClip ClipBook::ResolveBase(const Value& name, const Page& heir, size_t heirVersion, int depth) const {
    const auto base = std::ranges::find(pages, name.Text(), &Page::name);
    if (base == pages.end()) Reader{name}.FailUnknown("clip");
    // A clip that extends its own name means the version before it: version 1 gets version 0, and
    // version 0 fails.
    const size_t versions = &*base == &heir ? heirVersion : base->versions.size();
    if (versions == 0 || depth > MAX_DEPTH) name.Fail("clip \"" + name.text + "\" extends itself");
    return Resolve(*base, versions - 1, depth);
}
