/*
 * Builds the complete HTML page shown after a browser sign-in by filling one embedded template
 * with the caller's texts, the glow colour and the bundled logo.
 */
#include "account/oauthpage.h"

#include <QFile>

QByteArray renderOAuthPage(const QString &title, const QString &heading, const QString &message,
                           const QString &tone)
{
    QString logo;
    QFile file(QStringLiteral(":/logos/logo-dark.svg"));
    // If the resource can't be opened the logo stays empty, and the page is still produced with a
    // blank logo area.
    if (file.open(QIODevice::ReadOnly))
        logo = QString::fromUtf8(file.readAll());

    static const char kTemplate[] = R"(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<title>%1 · Orvanto</title>
<meta name="viewport" content="width=device-width,initial-scale=1">
<style>
*,*::before,*::after{box-sizing:border-box}
html,body{height:100%;margin:0}
body{font-family:-apple-system,BlinkMacSystemFont,"Segoe UI Variable","Segoe UI",Roboto,sans-serif;background:radial-gradient(ellipse 80% 50% at 50% -10%,%4,transparent 60%),#f9fafb;color:#212636;display:flex;align-items:flex-start;justify-content:center;padding:22vh 24px 24px}
.card{background:#ffffff;border-radius:16px;box-shadow:0 14px 40px rgba(33,38,54,0.10),0 2px 6px rgba(33,38,54,0.06);padding:48px 56px 44px;width:100%;max-width:460px;text-align:center}
.logo{width:200px;height:80px;margin:0 auto 20px;display:block}
.logo svg{width:100%;height:100%;display:block}
h1{font-size:22px;font-weight:600;margin:0 0 10px;color:#212636;letter-spacing:-0.01em}
p{font-size:15px;line-height:1.55;color:#667085;margin:0}
</style>
</head>
<body>
<div class="card">
<div class="logo">%5</div>
<h1>%2</h1>
<p>%3</p>
</div>
</body>
</html>
)";
    // Passing all five texts in one call replaces the markers in a single pass, so a "%2" inside
    // the logo or a message stays as it is. Percent signs in the CSS survive because no digit
    // follows them.
    return QString::fromUtf8(kTemplate).arg(title, heading, message, tone, logo).toUtf8();
}
