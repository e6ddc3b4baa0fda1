/*
 * Decides whether and under what name a window's showing is reported, and sends it as a page view.
 * A window may carry a declared class name and a reporting flag as dynamic properties, written by
 * setReportedClass; reportShowing reads the flag first, then finds the name and checks it against
 * the excluded ones.
 */
#include "reporting_form.h"

#include "analytics.h"
#include "google_analytics.h"

#include <QMetaObject>
#include <QObject>
#include <QVariant>

namespace telemetry {

const QStringList &ExcludeNames()
{
    // Built once, on the first call, so the reference handed out stays valid.
    static const QStringList names = {
        // This application's backdrops and wait window, and the entity lookup.
        QStringLiteral("TFrmFundo"), QStringLiteral("TFrmFundo2"), QStringLiteral("TFrmFundo3"),
        QStringLiteral("TFrmFundo4"), QStringLiteral("TFrmFundo5"), QStringLiteral("TFrmAguarde"),
        QStringLiteral("TFrmPesquisaEmpresa"),
        // Main, splash, wait, login, folder and entity windows of the other
        // programs of the family that share this base.
        QStringLiteral("TFrmPrincipal"), QStringLiteral("TFrmPrincipalVORN"), QStringLiteral("TFrmSplash"),
        QStringLiteral("TFrmSplashVORN"), QStringLiteral("TFrmEspera"), QStringLiteral("TFrmAguardeProcesso"),
        QStringLiteral("TFrmLogin"), QStringLiteral("TFrmLoginVORN"), QStringLiteral("TFrmSenha"),
        QStringLiteral("TFrmDiretorio"), QStringLiteral("TFrmSelecionaPasta"), QStringLiteral("TFrmEntidade"),
        QStringLiteral("TFrmSelecionaEntidade"), QStringLiteral("TFrmEscolheEmpresa"),
        QStringLiteral("TFrmPesquisaEntidade"),
    };
    return names;
}

namespace {
const char *const kDeclaredClass = "telemetry_classe";
const char *const kReports = "telemetry_relata";
} // namespace

void setReportedClass(QObject *window, const QString &className, bool reports)
{
    // Both properties are read at the moment of showing, so they must be set before the window is
    // first shown to count for that showing.
    window->setProperty(kDeclaredClass, className);
    window->setProperty(kReports, reports);
}

QString reportedClassName(const QObject *window)
{
    const QString declared = window->property(kDeclaredClass).toString();
    // An empty declared name counts as none, and the window's own class name is used.
    if (!declared.isEmpty())
        return declared;
    // The meta-object gives the nearest class that has Q_OBJECT, so a window without the macro
    // reports under a base's name. "app::TFrmX" is cut to "TFrmX", the 2 skipping the "::".
    const QString name = QString::fromLatin1(window->metaObject()->className());
    const qsizetype separator = name.lastIndexOf(QLatin1String("::"));
    return separator < 0 ? name : name.mid(separator + 2);
}

bool reportsShowing(const QString &className) { return !ExcludeNames().contains(className, Qt::CaseSensitive); }

void reportShowing(const QObject *window)
{
    try {
        const QVariant reports = window->property(kReports);
        // A window that never had the flag set yields an invalid value and goes on to the name
        // check; only an explicit false silences it here.
        if (reports.isValid() && !reports.toBool())
            return;
        const QString name = reportedClassName(window);
        if (reportsShowing(name))
            Analytics().PageView(name, name);
    } catch (...) {
        // Whatever goes wrong here stays here.
    }
}

} // namespace telemetry
