#include "exchange/facepalm/FacepalmDati.h"
#include "common/data/DarbaSledzene.h"
#include "common/data/Lietotajs.h"
#include "common/data/Operacijas.h"
#include "common/data/Vaicajumi.h"
#include "common/data/WebImporti.h"
#include "common/helpers/Datumi.h"
#include "common/helpers/Teksti.h"
#include "common/rakstitaji/TO_paspavTable.h"
#include "exchange/connector/WebPasutijums.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/OuterValues.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include <QJsonObject>
#include <QJsonValue>
#include <cmath>
#include <optional>

namespace {

const QString kPartneris = QStringLiteral("FACEPALM");

// A member that must be there: its text (a string without its quotes, a number as its digits).
QString obligats(const QJsonObject& o, const char* k) {
    if (!o.contains(QLatin1String(k))) throw core::Error(QStringLiteral("nav lauka %1").arg(QLatin1String(k)));
    return JSONVertiba(o.value(QLatin1String(k)));
}

// A member that may be missing: its text, empty when it is not there.
QString teksts(const QJsonObject& o, const char* k) {
    const QJsonValue v = o.value(QLatin1String(k));
    return v.isUndefined() ? QString() : JSONVertiba(v);
}

// A price or quantity of the shop, a JSON number or a string with a point, whatever the workstation's
// settings; nullopt when it is no number.
std::optional<double> skaitlis(const QJsonValue& v) {
    bool ok = v.isDouble();
    const double d = ok ? v.toDouble() : JSONVertiba(v).trimmed().toDouble(&ok);
    // NaN, an infinity or an absurd value is no price or quantity either
    if (!ok || !std::isfinite(d) || std::fabs(d) > core::outerNumberBound(core::OuterNumber::Price))
        return std::nullopt;
    return d;
}

QString jsonTeksts(const QJsonValue& v) {
    return v.isString() ? QLatin1Char('"') + v.toString() + QLatin1Char('"') : JSONVertiba(v);
}

bool jauIr(db::Connection& c, const QString& veikals, const QString& numurs) {
    if (IrImportets(c, kPartneris, veikals, numurs)) return true;
    db::Query q(c, QStringLiteral("SELECT COUNT(*) FROM O_PASPAV WHERE NR_PAVADZ = :NR AND WEB_PASUTIJUMS = 'T'"),
                &c.shared());
    q.setParam(u"NR", numurs.left(15));
    q.open();
    return q.field(0).asInt() > 0;
}

int klients(db::Connection& c, const Lietotajs& l, const QJsonObject& o) {
    if (!o.value(QStringLiteral("user")).isObject()) throw core::Error(QStringLiteral("nav pircēja datu"));
    const QJsonObject u = o.value(QStringLiteral("user")).toObject();
    const QString epasts = obligats(u, "email");
    db::Query q(c, QStringLiteral("SELECT FIRST 1 ISN FROM N_KLIENT WHERE SUBSCRIBE_MAIL = :E ORDER BY ISN"), &c.shared());
    q.setParam(u"E", epasts);
    q.open();
    if (!q.eof()) return q.field(0).asInt();
    q.close();
    const QString vards = obligats(u, "name");
    db::Query i(c,
                QStringLiteral("INSERT INTO N_KLIENT (ISKLGRUPA, GNOS, PIRCEJS, E_KLIENTS, TELEFONS, ADRESE, PILSETA, ISBANKA, "
                               "SUBSCRIBE_MAIL, REGNR, PVNKODS) VALUES (1, :GNOS, 'T', 'T', :T, :AD, :PIL, 1, :E, :REG, :PVN) "
                               "RETURNING ISN"),
                &c.shared());
    i.setParam(u"GNOS", vards).setParam(u"T", teksts(u, "phone"));
    i.setParam(u"AD", teksts(o, "delivery_address"));
    i.setParam(u"PIL", teksts(o, "delivery_city")).setParam(u"E", epasts);
    i.setParam(u"REG", teksts(u, "regnr").left(15));
    i.setParam(u"PVN", teksts(u, "taxnr").left(15));
    i.open();
    const int isn = i.field(0).asInt();
    i.close();
    InsertOperacijaIB(c, l.LietotajaVards, QStringLiteral("J"), vards, QStringLiteral("N_KLIENT"), core::today(), isn,
                      QStringLiteral("No WWW Facepalm"));
    return isn;
}

} // namespace

FacepalmIznakums ImportetFacepalmPasutijumus(db::Connection& c, const Lietotajs& l, const QJsonArray& pasutijumi,
                                            const FacepalmIestatijumi& iest,
                                            const std::function<void(const QString&)>& statuss,
                                            const std::function<void(const QString&)>& zinojums,
                                            const std::function<void(const QString&)>& bridinajums) {
    FacepalmIznakums iz;
    // the check "taken in before" and the write under one lock: two workstations reading the same orders
    // make one order of each
    DarbaSledzene slegs(c, l.LietotajaVards, ImportaDarbaVeids(kPartneris),
                        QStringLiteral("Facepalm pasūtījumu saņemšana"));
    for (const QJsonValue& v : pasutijumi) {
        const QJsonObject o = v.toObject();
        const QString numurs = teksts(o, "name").trimmed();
        if (numurs.isEmpty()) {
            zinojums(QStringLiteral("Pasūtījums bez numura netika ierakstīts"));
            ++iz.kludaini;
            continue;
        }
        if (jauIr(c, iest.veikals, numurs)) {
            statuss(QStringLiteral("Pasūtījums ") + numurs + QStringLiteral(" jau bija ieimportēts"));
            ++iz.atrasti;
            continue;
        }
        statuss(QStringLiteral("Imortēju pasūtījumu ") + numurs);
        QStringList bridinajumi;
        try {
            db::SaveScope save(c);
            const QDate datums = DatumsNoISO(obligats(o, "updated_at"));
            if (!datums.isValid()) throw core::Error(QStringLiteral("nav nolasāms pasūtījuma datums"));
            int k = klients(c, l, o);
            if (k <= 0) k = 1;
            TO_paspavTable w(c, l);
            WebPasutijumaGalva(w, k, iest.nodala, numurs, datums, QStringLiteral("No WWW Facepalm"));
            w.ISAPMAKSVEIDS = KodsNoTabulas(c, teksts(o, "payment_type").left(50));
            w.KOMENTARS = QStringLiteral("NO WWW PASUTIJUMA");
            w.O_PASPAVInsert();
            const QJsonArray rindas = o.value(QStringLiteral("data")).toArray();
            for (int i = 0; i < rindas.size(); ++i) {
                const QJsonObject r = rindas.at(i).toObject();
                QString kods = r.contains(QStringLiteral("id")) ? teksts(r, "id").trimmed() : QString();
                if (kods.isEmpty()) {
                    bridinajumi << QStringLiteral("Kļūda ielasot precs ID pasūtījumā ") + numurs;
                    kods = QStringLiteral("Bez %1-%2").arg(numurs).arg(i);
                }
                const QJsonValue cv = r.value(QStringLiteral("price")), dv = r.value(QStringLiteral("quantity"));
                const std::optional<double> cena = skaitlis(cv), daudz = skaitlis(dv);
                if (!cena)
                    bridinajumi << QStringLiteral("Kļūda ielasot cenu pasūtījumā ") + numurs + QStringLiteral(" Cena=") +
                                       jsonTeksts(cv);
                if (!daudz)
                    bridinajumi << QStringLiteral("Kļūda ielasot daudzumu pasūtījumā ") + numurs +
                                       QStringLiteral(" Daudzums=") + jsonTeksts(dv);
                w.ISPRECE = 0;
                w.ARTIKULS = kods;
                w.GNOS = teksts(r, "name");
                w.NODOKLIS = iest.nokPvn;
                w.MERVIENIBA = QStringLiteral("gab");
                w.CENA = core::roundMoney(cena.value_or(0));
                w.CenaArPVN = true;
                w.DAUDZUMS = daudz.value_or(0);
                w.APSTIPRIN_DAUDZ = w.DAUDZUMS;
                w.O_PASPRCInsert();
            }
            IerakstitImportu(c, kPartneris, iest.veikals, numurs, w.ISPASPAV);
            w.Saglabat();
            save.commit();
            ++iz.ierakstiti;
        } catch (const core::Error& e) {
            zinojums(QStringLiteral("Pasūtījums %1 netika ierakstīts: %2")
                         .arg(numurs, ImportaKludasTeksts(c, l.LietotajaVards,
                                                          QStringLiteral("Facepalm pasūtījumu imports"), e)));
            ++iz.kludaini;
            continue;
        }
        // told once the order is kept, so a box never waits inside a save
        for (const QString& b : bridinajumi) {
            zinojums(b);
            bridinajums(b);
        }
    }
    return iz;
}
