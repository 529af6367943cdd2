#include "reports/ramis/IepirkumaCenuParbaude.h"

#include "common/data/Accessors.h"
#include "common/data/Valodas.h"
#include "platform/db/Query.h"
#include "platform/report/Report.h"

#include <QDateTime>
#include <memory>

namespace {

QDateTime Diena(const QDate& d) {
    return QDateTime(d, QTime(0, 0));
}

} // namespace

QString BezPasizmaksasSql(BezPasizmaksas parbaude) {
    // a header's DATUMS may carry a time of day: the last day counts up to its end. The lines are
    // reached through their cost-price index and their header by its key: lines without a cost price are
    // few, a period's headers many ("+ 0" keeps the optimiser from walking the period's headers and
    // looking each one's lines up). A check only asks whether such a line is there: it reads the line's key.
    switch (parbaude) {
    case BezPasizmaksas::Izrakstisana:
        return QStringLiteral("SELECT FIRST 1 O_PRCOUT.ISN FROM O_PRCOUT "
                              "JOIN O_PAVOUT ON O_PAVOUT.ISN = O_PRCOUT.ISPAVOUT + 0 "
                              "WHERE (O_PRCOUT.IEP_CENA = 0 OR O_PRCOUT.IEP_CENA IS NULL) "
                              "AND O_PAVOUT.DATUMS + 0 >= :DAT_NO AND O_PAVOUT.DATUMS + 0 < :DAT_PEC");
    case BezPasizmaksas::Parvietosana:
        return QStringLiteral("SELECT FIRST 1 O_PARPRC.ISN FROM O_PARPRC "
                              "JOIN O_PARPAV ON O_PARPAV.ISN = O_PARPRC.ISPARVPAV + 0 "
                              "WHERE (O_PARPRC.CENA = 0 OR O_PARPRC.CENA IS NULL) "
                              "AND O_PARPAV.DATUMS + 0 >= :DAT_NO AND O_PARPAV.DATUMS + 0 < :DAT_PEC");
    case BezPasizmaksas::Atgriesana:
        return QStringLiteral(
            "SELECT FIRST 1 O_ATGPRC.ISN FROM O_ATGPRC JOIN O_ATGPAV ON O_ATGPAV.ISN = O_ATGPRC.ISATGPAV + 0 "
            "WHERE (O_ATGPRC.IEP_CENA = 0 OR O_ATGPRC.IEP_CENA IS NULL)");
    case BezPasizmaksas::Nav:
        break;
    }
    return {};
}

BezPasizmaksas AtrastBezPasizmaksas(db::Connection& c, db::Transaction* tr, const QDate& no,
                                    const QDate& lidz) {
    for (BezPasizmaksas p :
         {BezPasizmaksas::Izrakstisana, BezPasizmaksas::Parvietosana, BezPasizmaksas::Atgriesana}) {
        db::Query q(c, BezPasizmaksasSql(p), tr);
        if (p != BezPasizmaksas::Atgriesana) {
            q.setParam(u"DAT_NO", Diena(no));
            q.setParam(u"DAT_PEC", Diena(lidz.addDays(1)));
        }
        q.open();
        if (!q.eof() && q.field(u"ISN").asInt64() > 0) return p;
    }
    return BezPasizmaksas::Nav;
}

QString BezPasizmaksasJautajums() {
    if (IzvelnesPunktsPieejams(QStringLiteral("Paizmaksaspieirana1")))
        return TranslateLine(QStringLiteral("TAtskZovade"), QStringLiteral("ParbaudaIepirkumaCenasQ1"),
                             QStringLiteral("Konstatēti ieraksti bez pašizmaksas !!!\n\n Pašizmaksas "
                                            "piešķiršana notiek Serviss->Pašizmaksas piešķiršana.\nVai "
                                            "parādīt zovade bez pašizmaksas ?"));
    // while that menu item opens nothing, the text must not send the user there: it says how the
    // report counts the lines and where a cost price can be typed meanwhile
    return TranslateLine(QStringLiteral("TAtskZovade"), QStringLiteral("ParbaudaIepirkumaCenasQ1BezLoga"),
                         QStringLiteral("Konstatēti ieraksti bez pašizmaksas !!!\n\n Pašizmaksas piešķiršana "
                                        "vēl nav pieejama: atskaitē šīs rindas ir ar pašizmaksu 0. "
                                        "Pārvietošanas un atgriešanas rindām pašizmaksu var ievadīt "
                                        "dokumentā.\nVai parādīt zovade bez pašizmaksas ?"));
}

QString BezPasizmaksasPiezime(int rindas) {
    if (rindas <= 0) return {};
    // sales made in the windows get their cost price only from the cost-price run
    const QString skaits =
        TranslateLine(QStringLiteral("TAtskZovade"), QStringLiteral("BezPasizmaksasPiezime"),
                      QStringLiteral("Pārdošanas rindas bez pašizmaksas: %1 (to iepirkuma summa un bruto "
                                     "peļņa vēl nav pareiza)."))
            .arg(rindas);
    if (IzvelnesPunktsPieejams(QStringLiteral("Paizmaksaspieirana1")))
        return skaits + QLatin1Char(' ') +
               TranslateLine(QStringLiteral("TAtskZovade"), QStringLiteral("BezPasizmaksasPiezime1"),
                             QStringLiteral("Pašizmaksu piešķir Serviss->Pašizmaksas piešķiršana."));
    return skaits + QLatin1Char(' ') +
           TranslateLine(QStringLiteral("TAtskZovade"), QStringLiteral("BezPasizmaksasPiezime2"),
                         QStringLiteral("Pašizmaksas piešķiršana vēl nav pieejama."));
}

void BezPasizmaksasRinda(rep::Band& kopsumma, double platums, std::function<int()> rindas) {
    // a band of its own under the totals, printed only while there is something to say
    rep::Band* josla = kopsumma.addChild(QStringLiteral("BezPasizmaksasJosla"), 5);
    auto teksts = std::make_shared<QString>();
    josla->beforePrint = [rindas = std::move(rindas), teksts] {
        *teksts = BezPasizmaksasPiezime(rindas());
        return !teksts->isEmpty();
    };
    rep::Element* e = josla->addExpression(QStringLiteral("BezPasizmaksas"), 0, 0.5, platums, 4,
                                           [teksts] { return QVariant(*teksts); });
    e->font = rep::defaultFont(8);
    e->stretch = true;
}

void ParbaudaIepirkumaCenas(db::Connection& c, const QDate& no, const QDate& lidz,
                            const std::function<bool(const QString&)>& jautat,
                            const std::function<void()>& radit) {
    if (AtrastBezPasizmaksas(c, nullptr, no, lidz) == BezPasizmaksas::Nav) return;
    if (jautat(BezPasizmaksasJautajums()) && radit) radit();
}

QString InventarizacijaPeriodaSql(const db::Condition& nodalas) {
    db::ColumnList k;
    k.add(QStringLiteral("ISNODALA"), QStringLiteral("O_PRATL_PAV.ISNODALA"));
    // whole days: an act of the first day gives no notice, one of the last day at any hour does
    QString sql = QStringLiteral("SELECT FIRST 1 ISN, DATUMS FROM O_PRATL_PAV WHERE DATUMS >= :DATUMSNO AND "
                                 "DATUMS < :DATUMSPEC");
    if (!nodalas.isEmpty()) sql += QStringLiteral(" AND ") + nodalas.sql(k);
    return sql;
}

bool InventarizacijaPerioda(db::Connection& c, db::Transaction* tr, const QDate& no, const QDate& lidz,
                            const db::Condition& nodalas) {
    db::Query q(c, InventarizacijaPeriodaSql(nodalas), tr);
    nodalas.bind(q);
    q.setParam(u"DATUMSNO", Diena(no.addDays(1)));
    q.setParam(u"DATUMSPEC", Diena(lidz.addDays(1)));
    q.open();
    return !q.eof() && q.field(0).asInt64() > 0;
}
