#pragma once

#include <array>
#include <string>

#include "framework/panels/Panel.h"

class Label;

/// Lets the player choose the language, and puts the saved one in force at start-up.
class LanguagePanel : public Panel {
public:
    static inline Ref<LanguagePanel> Instance;

    static void Describe(Schema<LanguagePanel>& schema);

    /// The saved language's code; "en" for one that is not offered.
    static std::string SavedLanguage();

    void PostInit() override;
    /// An opening that is not the `first` is logged.
    void SetUp(bool first);
    void Select(const std::string& key);

private:
    void ColourLabels();

    /// In the order of `Localization::LANGUAGES`.
    std::array<Ref<Label>, 3> texts;
    std::string currentLang = "en";
    Color defC{135 / 255.0f, 135 / 255.0f, 135 / 255.0f};
    Color pickC{1, 121 / 255.0f, 50 / 255.0f};
};
