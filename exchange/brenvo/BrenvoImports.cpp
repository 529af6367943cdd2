/*
 * Turns the partner's order text into buyers' orders, buyers and goods in the database.
 * BrenvoRindas first sorts the whole text into headers, totals and goods lines, so a bad line
 * stops the run before anything is written. BrenvoImportet then walks the sorted lines with one
 * open order at a time: a header closes the order before it and opens the next, a total sets the
 * sum for the goods lines after it, and goods lines are inserted at price 0 and queued.
 * SadalitSummu prices the queue when the next total comes or the order ends, inside the order's
 * own transaction.
 */
#include "exchange/brenvo/BrenvoImports.h"

#include "common/data/DarbaSledzene.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Tiesibas.h"
#include "common/data/Valodas.h"
#include "common/helpers/TekstaFails.h"
#include "common/helpers/Teksti.h"
#include "common/rakstitaji/RakstitajuPreces.h"
#include "common/stock/Cenas.h"
#include "platform/core/CodePage.h"
#include "platform/core/Error.h"
#include "platform/core/FileLimits.h"
#include "platform/core/OuterValues.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <vector>

namespace {

// Takes field n of a colon-separated line, with the first field as n = 1. The line's first
// character is cut off before the split, so it never becomes part of field 1.
QString Lauks(const QString& rinda, int n) {
    return DalaNoTeksta(rinda.mid(1), n, 1, QStringLiteral(":")).toString();
}

// The partner writes the Latvian letters in its own byte table.
QString NoPartneraBurtiem(const QString& teksts) {
    return core::fromCp1257(Parkodet1257(core::toCp1257(teksts)));
}

// A goods line already inserted in O_PASPRC whose price waits until its whole group is known.
struct GaidosaRinda {
    qint64 isn;
    int daudzums; // whole pieces, for the spread only
    double iepCena;
};

// Spreads the order's total with VAT over its pending lines: by purchase value when every line has a
// purchase price, else the same gross price a piece.
void SadalitSummu(db::Connection& c, db::Transaction& tr, std::vector<GaidosaRinda>& rindas, double summa) {
    // q counts the pieces and w their purchase value; one line without a purchase price switches
    // the whole group to the price by piece.
    double q = 0, w = 0;
    bool pilnas = true;
    for (const GaidosaRinda& r : rindas) {
        q += r.daudzums;
        w += r.daudzums * r.iepCena;
        if (r.iepCena == 0) pilnas = false;
    }
    // Guards both divisions. With no pieces, or with quantities of mixed sign whose values cancel
    // out (2 at 3.00 and -1 at 6.00), the lines keep the price 0 they were inserted with.
    if (q != 0 && (!pilnas || w != 0)) {
        // Both queries run in the order's transaction, because the lines they read and price were
        // inserted there and are not committed yet.
        db::Query nod(c, QStringLiteral("SELECT NODOKLIS FROM O_PASPRC WHERE ISN = :ISN"), &tr);
        db::Query upd(c, QStringLiteral("UPDATE O_PASPRC SET CENA = :CENA WHERE ISN = :ISN"), &tr);
        for (const GaidosaRinda& r : rindas) {
            nod.setParam(u"ISN", r.isn);
            nod.open();
            const double pvn = nod.eof() ? 0 : nod.field(0).asDouble();
            nod.close();
            // The stored price is without VAT. With a total of 24.20, VAT 21 and lines of 2 pieces
            // at 3.00 and 1 at 4.00, w is 10, so the prices are 24.20 / 10 * 3 / 1.21 = 6.00 and
            // 8.00; 2 * 6 + 8 = 20, which with VAT is 24.20 again. By piece, 36.30 over 3 pieces
            // gives 10.00 each.
            const double cena = pilnas ? summa / w * r.iepCena / (1 + pvn / 100) : (summa / q) / (1 + pvn / 100);
            upd.setParam(u"CENA", cena);
            upd.setParam(u"ISN", r.isn);
            upd.exec();
        }
    }
    // Emptied even when nothing was priced, so these lines cannot take a share of the next total.
    rindas.clear();
}

} // namespace

QString BrenvoKomentars(const QString& partneris, const QString& talrunis) {
    return QStringLiteral("Papildus informāciju Jūs varat saņemt, zvanot uz ") + partneris +
           QStringLiteral(" biroju pa bezmaksas INFO tālr. ") + talrunis +
           QStringLiteral(". Lūdzam mūs atvainot par sagātajām neērtībām.");
}

// The result is the key by which BrenvoImportet finds the buyer in N_KLIENT.GNOS. Any change in
// its make-up, even in a space, would miss the buyers stored so far and create them again.
QString BrenvoKlientaVards(const QString& galva) {
    const QString veids = Lauks(galva, 10);
    QString burts;
    if (veids == QLatin1String("VAC")) burts = QStringLiteral("V");
    else if (veids == QLatin1String("COS")) burts = QStringLiteral("K");
    else if (veids == QLatin1String("ECO")) burts = QStringLiteral("E");
    else if (veids == QLatin1String("VIT")) burts = QStringLiteral("T");
    else if (veids == QLatin1String("BEA")) burts = QStringLiteral("B");
    // Kind COS with code 123 gives K123; a kind not listed adds no letter and leaves the bare
    // code.
    const QString kods = (burts + Lauks(galva, 8)).trimmed();
    return NoPartneraBurtiem(Lauks(galva, 2)) + u' ' + Lauks(galva, 3) + u' ' + kods;
}

std::vector<BrenvoRinda> BrenvoRindas(const QByteArray& baiti, const QString& vards) {
    const QString formats = QStringLiteral("Brenvo pasūtījumu TXT");
    // decoded first: a UTF-16 file's line ends are not single bytes
    const QList<QByteArray> rindas = core::outerLines(AtkodetTekstaFailu(baiti).toUtf8(), {vards, 0});
    std::vector<BrenvoRinda> r;
    // the partner writes its numbers with either mark
    const auto skaitlis = [&](const QString& rinda, int n, const core::OuterPlace& kur, const char* lauks,
                              core::OuterNumber veids) {
        // An empty field counts as 0 and is not an error; only text that is present must read as a
        // number.
        const QString t = Lauks(rinda, n);
        return t.trimmed().isEmpty()
                   ? 0.0
                   : core::outerNumber(t, kur, QString::fromUtf8(lauks), veids, core::kPointOrCommaFormat);
    };
    for (qsizetype i = 0; i < rindas.size(); ++i) {
        BrenvoRinda x;
        // Counted before blank lines are skipped, so an error names the line by its place in the
        // file.
        x.nr = int(i) + 1;
        x.teksts = QString::fromUtf8(rindas[i]);
        const core::OuterPlace kur{vards, x.nr};
        // Control characters other than a tab mean the file is not text. This comes before the
        // blank-line test, which would pass over a line made only of form feeds.
        for (const QChar ch : std::as_const(x.teksts))
            if (ch.unicode() < 0x20 && ch != u'\t') throw core::Error(core::outerFormatMessage(kur, formats));
        if (x.teksts.trimmed().isEmpty()) continue;
        // The kind follows from which fields are filled: a first field other than "-" makes a
        // header; otherwise an empty third field makes a total, and a filled one a goods line.
        // After the dropped first character, "-::::::99,90" is a total of 99.90 and
        // "-:A1:Bolt:gab:3" is 3 pieces of article A1.
        const QString pirmais = Lauks(x.teksts, 1).trimmed();
        if (!pirmais.isEmpty() && pirmais != QLatin1String("-")) {
            x.veids = BrenvoRinda::Galva;
        } else if (Lauks(x.teksts, 3).trimmed().isEmpty()) {
            x.veids = BrenvoRinda::Kopsumma;
            x.summa = skaitlis(x.teksts, 7, kur, "summa", core::OuterNumber::Sum);
        } else {
            x.veids = BrenvoRinda::Prece;
            x.daudzums = skaitlis(x.teksts, 5, kur, "daudzums", core::OuterNumber::Quantity);
        }
        r.push_back(std::move(x));
    }
    return r;
}

bool BrenvoImportsDrikst(const Lietotajs& l) {
    // the orders, their buyers and their goods
    return IrTiesibas(l, QStringLiteral("17"), 2) && IrTiesibas(l, QStringLiteral("01"), 2) &&
           IrTiesibas(l, QStringLiteral("00"), 2);
}

BrenvoImportaRezultats BrenvoImportet(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f,
                                      const BrenvoImportaDarbs& d, const std::function<void(const QString&)>& zinot,
                                      const std::function<void(const QString&)>& bezCenas) {
    // Asked here as well as for the window's button, so the rule holds for whoever calls the
    // import.
    if (!BrenvoImportsDrikst(l))
        throw core::Error(TranslateLine(QStringLiteral("o_parpav"), QStringLiteral("ZovadeSadal1"),
                                        QStringLiteral("Jums nav tiesību mainīt datus !!!")));
    // the import makes orders, and the buyers they name
    PrasitTiesibas(l, RakstitajaVeids::Pasutijumi, Darbiba::Jauns);
    // Only the name's first eight characters are read, not the folder; a shorter name or a month
    // 13 gives no valid date.
    const QDate datums = QDate::fromString(QFileInfo(d.fails).fileName().left(8), QStringLiteral("yyyyMMdd"));
    if (!datums.isValid())
        throw core::Error(QStringLiteral("Faila nosaukums %1 nesākas ar pasūtījumu datumu (GGGGMMDD)")
                              .arg(QFileInfo(d.fails).fileName()));
    // one workstation at a time: two on one file would both find its orders not yet written
    DarbaSledzene slegs(c, l.LietotajaVards, QStringLiteral("BRENVO_PASUTIJUMI"),
                        QStringLiteral("Brenvo pasūtījumu imports"));
    // every line read and checked before the first order is written
    const std::vector<BrenvoRinda> rindas =
        BrenvoRindas(core::readOuterFile(d.fails, core::OuterFile::PartnerText,
                                         QStringLiteral("Nevar nolasīt failu %1").arg(d.fails)),
                     QFileInfo(d.fails).fileName());
    zinot(QStringLiteral("Sāku apstrādāt TXT failu"));
    // Midnight of the file's day, both stored and compared, so the equality test for an order
    // imported before can match.
    const QDateTime diena(datums, QTime(0, 0));
    const QString komentars = BrenvoKomentars(d.partneris, d.infoTalrunis);

    BrenvoImportaRezultats rez;
    std::unique_ptr<db::SaveScope> save; // the open order's unit
    // Zero means that no order is open for the lines that follow; they are then skipped.
    qint64 pasutijums = 0;
    double summa = 0;
    QString numurs;
    std::vector<GaidosaRinda> gaidosas;
    // Prices the lines still queued before the commit, so an order is never saved with its last
    // group unpriced. Does nothing when no order is open, as before the first header or after a
    // skipped order.
    const auto pabeigt = [&] {
        if (!save) return;
        SadalitSummu(c, save->transaction(), gaidosas, summa);
        save->commit();
        save.reset();
        ++rez.pasutijumi;
    };
    for (const BrenvoRinda& ieraksts : rindas) {
        const QString& rinda = ieraksts.teksts;
        if (ieraksts.veids == BrenvoRinda::Galva) {
            // The order before is committed first, so an error in this header no longer touches
            // it.
            pabeigt();
            pasutijums = 0;
            summa = 0;
            numurs = Lauks(rinda, 1);
            const QString vards = BrenvoKlientaVards(rinda);
            // Zero stands for a buyer not known yet.
            const int klients = db::scalar<int>(c, QStringLiteral("SELECT FIRST 1 ISN FROM N_KLIENT WHERE GNOS = :G"),
                                                {{QStringLiteral("G"), vards}}, 0);
            // An order is known by its date, number and buyer. A buyer without a card cannot have
            // one, so the query is spared; on a match no save is opened and pasutijums stays 0.
            if (klients > 0 &&
                db::scalar<int>(c,
                                QStringLiteral("SELECT COUNT(*) FROM O_PASPAV WHERE DATUMS = :D AND NR_PAVADZ = :N AND "
                                               "ISKLIENT = :K"),
                                {{QStringLiteral("D"), diena}, {QStringLiteral("N"), numurs},
                                 {QStringLiteral("K"), klients}}) > 0)
                continue; // imported before: its lines are skipped
            save = std::make_unique<db::SaveScope>(c);
            db::Transaction& tr = save->transaction();
            int pircejs = klients;
            if (pircejs == 0) {
                // a new buyer is a client's card, under the clients' right
                PrasitTiesibas(l, RakstitajaVeids::Klienti, Darbiba::Jauns);
                zinot(QStringLiteral("Pievienoju klientu ") + NoPartneraBurtiem(Lauks(rinda, 2)));
                // Inserted in the order's transaction, so a new buyer disappears again if the
                // order fails.
                pircejs = int(db::insertReturning(
                    c,
                    QStringLiteral("INSERT INTO N_KLIENT (GNOS, REGNR, ADRESE, PIRCEJS, TELEFONS) VALUES (:G, :R, :A, "
                                   "'T', :T) RETURNING ISN"),
                    {{QStringLiteral("G"), vards},
                     {QStringLiteral("R"), Lauks(rinda, 11)},
                     {QStringLiteral("A"), NoPartneraBurtiem(Lauks(rinda, 4)) + u' ' + Lauks(rinda, 5)},
                     {QStringLiteral("T"), Lauks(rinda, 6)}},
                    QStringLiteral("ISN"), &tr));
                ++rez.klienti;
            }
            pasutijums = db::insertReturning(
                c,
                QStringLiteral("INSERT INTO O_PASPAV (DATUMS, NR_PAVADZ, ISKLIENT, ISNODALA, ISAGENTS, PIEGADPIRCEJS, "
                               "ISMASINA, KOMENTARS, ISAPMAKSVEIDS) VALUES (:D, :N, :K, :ND, 1, 2, :M, :KOM, 1) "
                               "RETURNING ISN"),
                {{QStringLiteral("D"), diena},
                 {QStringLiteral("N"), numurs},
                 {QStringLiteral("K"), pircejs},
                 {QStringLiteral("ND"), d.nodala},
                 {QStringLiteral("M"), d.soferis},
                 {QStringLiteral("KOM"), komentars}},
                QStringLiteral("ISN"), &tr);
            continue;
        }
        if (pasutijums == 0) continue; // before the first order, or in one imported before
        db::Transaction& tr = save->transaction();
        if (ieraksts.veids == BrenvoRinda::Kopsumma) {
            // A total covers the goods lines after it, so those queued so far are priced with the
            // earlier total first. For total 50, lines A and B, total 30, line C, the 50 is spread
            // over A and B and the 30 goes to C.
            SadalitSummu(c, tr, gaidosas, summa);
            summa = ieraksts.summa;
            continue;
        }
        const QString artikuls = Lauks(rinda, 2);
        rakstitaji::RindasPrece p = rakstitaji::PrecePecTeksta(c, artikuls, 1);
        if (p.ISN == 0) {
            zinot(QStringLiteral("Nav atrasts artikuls :") + artikuls + QStringLiteral("\nPievienoju grupā 'Nav noteikts'"));
            // An article not found gets a card from the line's own name and unit, the company's
            // default VAT and group 1, the one the log line calls 'Nav noteikts'.
            rakstitaji::JaunaPrece j;
            j.ARTIKULS = artikuls;
            j.GNOS = NoPartneraBurtiem(Lauks(rinda, 3));
            j.MERVIENIBA = Lauks(rinda, 4);
            j.NODOKLIS = f.DEF_PVN;
            j.ISPRGRUPA = 1;
            p = rakstitaji::IevietotPreci(c, l, j);
            ++rez.preces;
        }
        const double daudzums = ieraksts.daudzums;
        // Written with price 0, since the share of the total is known only when the group is
        // complete.
        const qint64 isn = db::insertReturning(
            c,
            QStringLiteral("INSERT INTO O_PASPRC (ISPASPAV, DAUDZUMS, CENA, ISPRECE, ATLAIDE, NODOKLIS, APSTIPRIN_DAUDZ, "
                           "ATKR_DAUDZ) VALUES (:H, :Q, 0, :P, 0, :PVN, 0, 0) RETURNING ISN"),
            {{QStringLiteral("H"), pasutijums},
             {QStringLiteral("Q"), daudzums},
             {QStringLiteral("P"), p.ISN},
             {QStringLiteral("PVN"), p.NODOKLIS}},
            QStringLiteral("ISN"), &tr);
        // Lines marked E, Z or S in field 6 stay in the order at price 0 and take no part in the
        // spread.
        const QString zime = Lauks(rinda, 6).left(1);
        if (zime == QLatin1String("E") || zime == QLatin1String("Z") || zime == QLatin1String("S")) continue;
        const double iep = PedejaIepirkumaCena(c, p.ISN, d.nodala, QStringLiteral("CENA"), QStringLiteral("CENA"),
                                               d.sodien, &tr);
        // Worth a warning, because this one line turns the pricing of its whole group from
        // purchase value to price by piece.
        if (iep == 0) {
            const QString nosaukums = db::scalar<QString>(c, QStringLiteral("SELECT GNOS FROM N_KLPREC WHERE ISN = :P"),
                                                          {{QStringLiteral("P"), p.ISN}}, QString(), &tr);
            bezCenas(QStringLiteral("Pasūtījumā ") + numurs + QStringLiteral(" precei ") + artikuls.trimmed() +
                     u' ' + nosaukums.trimmed() + QStringLiteral(" nav iepirkuma cenas !!!"));
        }
        gaidosas.push_back({isn, int(std::trunc(daudzums)), iep});
    }
    // The last order has no header after it to close it.
    pabeigt();
    zinot(QStringLiteral("Process pabeigts"));
    return rez;
}
