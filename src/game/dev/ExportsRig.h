#pragma once

#include "game/ui/dormant/ExportsPanelUI.h"

namespace Tovak {

// A stand-in export zone for the developer scene: a few fixed orders, a delivery that takes a few seconds, and a
// cooldown before the orders come back. An accepted order takes its goods from the wallet, and its reward is paid in
// coins when collected.
class ExportsRig : public Component, public IExportPanelUIUser {
public:
    void Describe(Fields& fields) override;

    void OpenPanel();

    float GetRemainingCoolDownTime() const override { return m_Cooldown; }
    double GetTrainCapacity() const override { return m_ExportCapacity; }
    std::vector<Bindings::Currency> GetExportableResources() const override { return m_Products; }
    float GetOrderProgress() const override { return m_Progress; }
    std::vector<ExportHubOrderUIConfig> GetExportHubOrderUIConfigs() const override { return m_Orders; }
    void OnRequestAccepted(int orderIndex) override;
    void OnRequestRejected(int orderIndex) override;
    void OnCollectReward(int orderIndex) override;

protected:
    void Start() override;
    void Update() override;

private:
    enum class Phase { Selecting, Delivering, Delivered, Cooling };

    ExportsPanelUIConfig Config();
    Ref<ExportsPanelUI> Panel() const;
    void Refresh();
    void StartCooldown();

    Ref<ExportBillboardUI> m_Billboard;
    Ref<GameObject> m_RewardOrigin;
    std::vector<Bindings::Currency> m_Products;
    std::vector<ExportHubOrderUIConfig> m_Orders;
    double m_ExportCapacity = 100;
    double m_Stock = 0;
    float m_DeliverySeconds = 6;
    float m_CooldownSeconds = 10;

    Phase m_Phase = Phase::Selecting;
    int m_AcceptedOrder = 0;
    float m_Progress = 0;
    float m_Cooldown = 0;
    bool m_IsOpen = false;
};

} // namespace Tovak
