#include "exchange/eshop/opencart/OcSavienojums.h"
#include "platform/core/Error.h"
#include <QRegularExpression>

OcAdrese SadalitOcAdresi(const QString& adrese) {
    const qsizetype k = adrese.indexOf(QLatin1Char(':'));
    if (k < 0) return {adrese, {}};
    return {adrese.left(k), adrese.mid(k + 1)};
}

bool DerigsOcPrefikss(const QString& prefikss) {
    static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9_]*$"));
    return re.match(prefikss).hasMatch();
}

namespace {
const QString kNeizdevas = QStringLiteral("Pieslēgties pie OpenChart 2/3 datu bāzes neizdevās !!!");
}

std::unique_ptr<OcSavienojums> OcSavienojums::Pieslegties(const OcIestatijumi& i) {
    if (!DerigsOcPrefikss(i.prefikss))
        throw core::Error(QStringLiteral("MySQL datu bāzes prefiksā drīkst būt tikai latīņu burti, cipari un "
                                         "pasvītra: ") + i.prefikss);
    const OcAdrese a = SadalitOcAdresi(i.adrese);
    db::MySqlParams p;
    p.host = a.serveris;
    if (!a.ports.isEmpty()) {
        bool ok = false;
        p.port = a.ports.toInt(&ok);
        if (!ok || p.port <= 0 || p.port > 65535)
            throw core::Error(QStringLiteral("Nederīgs MySQL ports: ") + a.ports);
    }
    p.database = i.datubaze;
    p.user = i.lietotajs;
    p.password = i.parole;
    p.caFile = i.caFails;
    p.allowPlain = i.atlautNesifretu;
    std::unique_ptr<OcSavienojums> s(new OcSavienojums);
    s->m_i = i;
    try {
        s->m_c = db::MySqlConnection::open(p);
    } catch (const db::Error& e) {
        // the library's reason names the host and user, never the password
        throw core::Error(kNeizdevas + e.message());
    }
    return s;
}

QString OcSavienojums::T(QStringView tabula) const {
    const QString n = m_i.prefikss + tabula.toString();
    if (tabula == u"order" || tabula == u"option") return QLatin1Char('`') + n + QLatin1Char('`');
    return n;
}

void OcSavienojums::ServisaRezims(int v) {
    if (m_i.neliktServisaRezimu) return;
    m_c->execute(QStringLiteral("UPDATE ") + T(u"setting") +
                     QStringLiteral(" setting SET setting.value = :V WHERE setting.code = 'config' AND "
                                    "setting.`key` = 'config_maintenance'"),
                 {{"V", QString::number(v)}});
}

OcServisaRezims::~OcServisaRezims() {
    try {
        m_s.ServisaRezims(0);
    } catch (...) {
        // the run's own error goes on to the caller; the shop then stays closed until the next run
    }
}
