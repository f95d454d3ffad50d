#include "platform/firewall.h"

#include "platform/private/firewall_p.h"

#include "platform/sysinfo.h"
#include "product/product.h"

namespace platform {

FirewallRule castFirewallRule(const QString &path, FirewallDirection direction)
{
    FirewallRule rule;
    const QLatin1String name(product::kName);
    rule.name = name + QStringLiteral(" Chromecast");
    rule.description =
        QStringLiteral("Allows %1 to discover and stream to Chromecast devices on the local network.").arg(name);
    rule.grouping = name;
    rule.applicationName = path;
    rule.allow = true;
    rule.direction = direction;
    rule.protocol = 256;
    rule.profiles = 0x7fffffff;
    rule.enabled = true;
    return rule;
}

namespace {

bool matches(const QList<FirewallRule> &rules, const QString &path, FirewallDirection direction)
{
    for (const FirewallRule &rule : rules) {
        // A disabled or blocking rule for the same path does not match, so ensureCastFirewallRule
        // then asks the store for a new one.
        if (rule.allow && rule.direction == direction && rule.enabled
            && rule.applicationName.compare(path, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace

bool findCastFirewallRule(FirewallRuleStore &store, const QString &path, FirewallDirection direction)
{
    if (path.isEmpty())
        return false;
    const std::optional<QList<FirewallRule>> rules = store.rules();
    return rules && matches(*rules, path, direction);
}

bool ensureCastFirewallRule(FirewallRuleStore &store, const QString &path, FirewallDirection direction)
{
    // An empty path would make a rule that allows every program.
    if (path.isEmpty())
        return false;
    if (findCastFirewallRule(store, path, direction))
        return true;
    // A rule list that cannot be read counts as no match: adding a duplicate
    // allow rule is harmless, while giving up leaves casting blocked.
    return store.addRule(castFirewallRule(path, direction));
}

bool ensureCastFirewallRules(FirewallRuleStore &store, const QString &path)
{
    // Kept as two statements: joining the calls with && would skip the outbound attempt after an
    // inbound failure.
    const bool in = ensureCastFirewallRule(store, path, FirewallDirection::Inbound);
    const bool out = ensureCastFirewallRule(store, path, FirewallDirection::Outbound);
    return in && out;
}

namespace {

FirewallStandIn &standIn()
{
    static FirewallStandIn current;
    return current;
}

std::unique_ptr<FirewallRuleStore> openRuleStore()
{
    // The result may be null, so both callers test it before use.
    return standIn().openStore ? standIn().openStore() : openSystemFirewallRuleStore();
}

} // namespace

void setFirewallStandIn(FirewallStandIn replacement)
{
    standIn() = std::move(replacement);
}

std::optional<FirewallGrant> standInGrant()
{
    if (!standIn().grant)
        return std::nullopt;
    return standIn().grant();
}

bool ensureCastFirewallRules(const QString &path)
{
    const std::unique_ptr<FirewallRuleStore> store = openRuleStore();
    return store && ensureCastFirewallRules(*store, path);
}

bool hasCastFirewallRules()
{
    const QString path = currentExecutablePath();
    if (path.isEmpty())
        return false;
    const std::unique_ptr<FirewallRuleStore> store = openRuleStore();
    return store && findCastFirewallRule(*store, path, FirewallDirection::Inbound)
           && findCastFirewallRule(*store, path, FirewallDirection::Outbound);
}

bool runFirewallHelperMode(int argc, char **argv, int *exitCode)
{
    bool asked = false;
    // A null argv ends the loop at once, leaving the flag unseen.
    for (int i = 1; i < argc && argv; ++i) {
        if (argv[i] && qstrcmp(argv[i], "--firewall-add-cast") == 0) {
            asked = true;
            break;
        }
    }
    if (!asked)
        return false;
    const QString path = executablePathFromSystem();
    // Declined cannot come from here: an empty path or a failure in either direction gives Failed,
    // exit code 2, even if the other rule was added.
    const FirewallGrant outcome =
        (!path.isEmpty() && ensureCastFirewallRules(path)) ? FirewallGrant::Granted : FirewallGrant::Failed;
    const int code = static_cast<int>(outcome);
    if (exitCode)
        *exitCode = code;
    return true;
}

} // namespace platform
