// Enters the program the way its entry does, for the firewall helper mode only.

#include "app/crashhandler.h"
#include "platform/firewall.h"

int main(int argc, char **argv)
{
    app::installCrashHandler();
    int code = 0;
    if (platform::runFirewallHelperMode(argc, argv, &code))
        return code;
    return 10;
}
