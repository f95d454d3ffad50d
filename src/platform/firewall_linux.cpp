#include "platform/firewall.h"

#include "platform/private/firewall_p.h"
#include "platform/private/log_p.h"
#include "platform/sysinfo.h"

namespace platform {

namespace {

// Desktop Linux firewalls filter by port and zone, not by program, and never
// prompt per application: every program is as allowed as casting needs, so the
// store reports both rules for the executable and accepts additions.
class LinuxFirewallRuleStore final : public FirewallRuleStore {
public:
    explicit LinuxFirewallRuleStore(QString path) : m_path(std::move(path)) {}

    std::optional<QList<FirewallRule>> rules() override
    {
        QList<FirewallRule> list;
        if (!m_path.isEmpty()) {
            list << castFirewallRule(m_path, FirewallDirection::Inbound)
                 << castFirewallRule(m_path, FirewallDirection::Outbound);
        }
        list << m_added;
        return list;
    }

    bool addRule(const FirewallRule &rule) override
    {
        m_added << rule;
        return true;
    }

private:
    QString m_path;
    QList<FirewallRule> m_added;
};

} // namespace

std::unique_ptr<FirewallRuleStore> openSystemFirewallRuleStore()
{
    return std::make_unique<LinuxFirewallRuleStore>(currentExecutablePath());
}

FirewallGrant grantCastFirewallAccess()
{
    // No elevation is needed to reach the store here, so the helper instance
    // is never started.
    const QString path = currentExecutablePath();
    FirewallGrant outcome = FirewallGrant::Failed;
    if (const std::optional<FirewallGrant> standIn = standInGrant())
        outcome = *standIn;
    else if (!path.isEmpty() && ensureCastFirewallRules(path))
        outcome = FirewallGrant::Granted;
    qCInfo(lcSystem()).noquote()
        << QStringLiteral("cast firewall grant outcome=%1").arg(QString::number(static_cast<int>(outcome)));
    return outcome;
}

} // namespace platform
