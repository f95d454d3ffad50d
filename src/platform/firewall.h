#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace platform {

enum class FirewallDirection { Inbound, Outbound };

// How asking for the casting rules ended. The number is logged and is the
// helper process's exit code: never renumber.
enum class FirewallGrant : int {
    Granted = 0,
    Declined = 1, // the user declined the elevation
    Failed = 2,
};

// One rule of the system firewall, as far as casting cares.
struct FirewallRule {
    QString name;
    QString description;
    QString grouping;
    QString applicationName; // executable path, native separators
    bool allow = false;
    FirewallDirection direction = FirewallDirection::Inbound;
    int protocol = 256;          // 256: any
    qint32 profiles = 0x7fffffff; // all
    bool enabled = false;
};

// The firewall's rule collection behind a narrow interface, so the find-and-add
// logic is written once and tested on an in-memory store.
class FirewallRuleStore {
public:
    virtual ~FirewallRuleStore() = default;
    // Every rule, or nullopt when the firewall cannot be queried.
    [[nodiscard]] virtual std::optional<QList<FirewallRule>> rules() = 0;
    [[nodiscard]] virtual bool addRule(const FirewallRule &rule) = 0;
};

// The system's store, or null when it cannot be opened.
[[nodiscard]] std::unique_ptr<FirewallRuleStore> openSystemFirewallRuleStore();

// The rule this program adds for a direction.
[[nodiscard]] FirewallRule castFirewallRule(const QString &path, FirewallDirection direction);

// An allowing, enabled rule of that direction whose application equals the path
// ignoring letter case; name, group, protocol and profiles are not compared.
[[nodiscard]] bool findCastFirewallRule(FirewallRuleStore &store, const QString &path,
                                        FirewallDirection direction);
// True when a matching rule exists or was added.
bool ensureCastFirewallRule(FirewallRuleStore &store, const QString &path, FirewallDirection direction);
// Inbound, then outbound (both always attempted); true when both are present afterwards.
bool ensureCastFirewallRules(FirewallRuleStore &store, const QString &path);

// True when "--firewall-add-cast" is among the arguments after the program
// name; the helper work is then done and *exitCode holds the FirewallGrant
// number, Granted or Failed. Runs before
// the application object exists: touches no settings and logs nothing.
bool runFirewallHelperMode(int argc, char **argv, int *exitCode);

[[nodiscard]] bool hasCastFirewallRules();
// GUI thread.
[[nodiscard]] FirewallGrant grantCastFirewallAccess();
bool ensureCastFirewallRules(const QString &path);

// Stand-ins for tests: while set, hasCastFirewallRules and
// ensureCastFirewallRules use openStore's store instead of the system's, and
// grantCastFirewallAccess answers grant's result without any helper process.
// Empty members restore the system's behaviour. GUI thread.
struct FirewallStandIn {
    std::function<std::unique_ptr<FirewallRuleStore>()> openStore;
    std::function<FirewallGrant()> grant;
};
void setFirewallStandIn(FirewallStandIn standIn);

} // namespace platform
