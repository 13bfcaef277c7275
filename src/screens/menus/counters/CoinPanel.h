#pragma once

#include <string>

#include "engine/scene/Component.h"

class Label;

/// The counter of coins, or of gems.
class CoinPanel : public Component {
public:
    static void Describe(Schema<CoinPanel>& schema);

    void UpdateCoin(const std::string& amount, const std::string& amountGem);
    void OnAdded(int amount);
    void OpenShop();
    // These leave a persistent counter alone.
    void Show();
    void Hide();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

    void ShowPlusText(int amount);
    Routine DoBounce();

    Ref<Label> coinText;
    Ref<Label> plusText;
    Ref<Node> coinTransform;
    bool isPersistant = true;
    bool isGem = false;
};
