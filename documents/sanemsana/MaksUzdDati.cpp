/*
 * Data side of payment orders to a supplier. MaksUzdSarakstaSql builds the list of unpaid
 * waybills, MaksUzdSastadit turns the marked ones into a purpose text and an amount, and
 * MaksUzdSaglabat spreads the final amount over them as O_MAKSDOK rows. Numbers are stored padded
 * to a fixed width, and both the search for the next one and the duplicate check look only at the
 * current calendar year. Amounts are added and subtracted in whole cents, so no binary fractions
 * build up.
 */
#include "documents/sanemsana/MaksUzdDati.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/output/Faili.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include <QHash>

namespace {

// Maps a grid column to the expression it is sorted by. Keys are in upper case because the lookup
// converts the requested name first.
const QHash<QString, QString>& muKartibasKolonnas() {
    static const QHash<QString, QString> k = {
        {"NODALA", "N_DEPART.GNOS"},         {"APM_LIDZ", "O_PAVADZ.APM_LIDZ"},
        {"DAT_SANEM", "O_PAVADZ.DAT_SANEM"}, {"NR_PAVADZ", "O_PAVADZ.NR_PAVADZ"},
        {"APMAKS_SUM", "APMAKS_SUM"},        {"KOPSUMMA", "O_PAVADZ.KOPSUMMA"},
        {"PARADASUMMA", "PARADASUMMA"},      {"TRANSP_18", "O_PAVADZ.TRANSP_18"}};
    return k;
}

// Callers use it for a half-open range, from 1 January up to but excluding the next 1 January, so
// any time of day on 31 December still belongs to the year.
QDate muGadaSakums(const QDate& d) {
    return QDate(d.year(), 1, 1);
}

} // namespace

const QStringList& MaksUzdKolonnas() {
    // A column added here also needs an entry in muKartibasKolonnas; without one, sorting by it
    // leaves the list unordered.
    static const QStringList k = {"NODALA",     "APM_LIDZ", "DAT_SANEM",   "NR_PAVADZ",
                                  "APMAKS_SUM", "KOPSUMMA", "PARADASUMMA", "TRANSP_18"};
    return k;
}

QString MaksUzdSarakstaSql(const MaksUzdFiltrs& f, db::Params& p) {
    // The debt is the total less payments and returns, with empty amounts among those two taken as
    // 0. The limit of half a cent drops settled waybills: 100.00 with 60.00 paid and 40.00
    // returned is left out, with 39.99 returned it stays. A NULL in NELEGALIZ also excludes the
    // row, since the comparison is then not true.
    QString sql = QStringLiteral(
        "SELECT O_PAVADZ.ISN, O_PAVADZ.DAT_SANEM, O_PAVADZ.NR_PAVADZ, O_PAVADZ.APM_LIDZ, "
        "COALESCE(O_PAVADZ.APMAKS_SUM, 0) + COALESCE(O_PAVADZ.ATGPRECSUM, 0) APMAKS_SUM, O_PAVADZ.ISKLIENT, "
        "O_PAVADZ.KOPSUMMA, O_PAVADZ.PVNSUMMA, O_PAVADZ.MUPRNFLAG, O_PAVADZ.TRANSP_18, O_PAVADZ.ISNODALA, "
        "COALESCE(O_PAVADZ.KOPSUMMA, 0) - COALESCE(O_PAVADZ.APMAKS_SUM, 0) - COALESCE(O_PAVADZ.ATGPRECSUM, "
        "0) "
        "PARADASUMMA, O_PAVADZ.PZ_SERIJA, N_DEPART.GNOS NODALA FROM O_PAVADZ LEFT JOIN N_DEPART ON "
        "N_DEPART.ISN = "
        "O_PAVADZ.ISNODALA WHERE O_PAVADZ.ISKLIENT = :ISKLIENT AND ROUND_MONEY(O_PAVADZ.KOPSUMMA) - "
        "COALESCE(O_PAVADZ.APMAKS_SUM, 0) - COALESCE(O_PAVADZ.ATGPRECSUM, 0) >= 0.005 AND O_PAVADZ.NELEGALIZ "
        "<> 'T'");
    p.set(QStringLiteral("ISKLIENT"), f.klients);
    if (f.nodala != 0) {
        sql += QStringLiteral(" AND O_PAVADZ.ISNODALA = :ISNODALA");
        p.set(QStringLiteral("ISNODALA"), f.nodala);
    }
    // The period applies only when both dates are valid; with one of them missing, waybills of any
    // due date are listed.
    if (!f.visiDatumi && f.apmNo.isValid() && f.apmLidz.isValid()) {
        sql += QStringLiteral(" AND O_PAVADZ.APM_LIDZ BETWEEN :APM_NO AND :APM_LIDZ");
        p.set(QStringLiteral("APM_NO"), QDateTime(f.apmNo, QTime()));
        p.set(QStringLiteral("APM_LIDZ"), QDateTime(f.apmLidz, QTime()));
    }
    // Exactly two words are accepted, in any letter case: "dat_sanem descending" becomes ORDER BY
    // O_PAVADZ.DAT_SANEM DESCENDING. What is appended comes from the map and two fixed words, so
    // free text does not get into the statement.
    const QStringList dalas = f.kartiba.simplified().split(QLatin1Char(' '));
    if (dalas.size() == 2 && muKartibasKolonnas().contains(dalas[0].toUpper()) &&
        (dalas[1].toUpper() == QLatin1String("ASCENDING") ||
         dalas[1].toUpper() == QLatin1String("DESCENDING")))
        sql += QStringLiteral(" ORDER BY ") + muKartibasKolonnas().value(dalas[0].toUpper()) +
               QLatin1Char(' ') + dalas[1].toUpper();
    return sql;
}

QString MaksUzdKartibaPecKlikska(const QString& lauks, const QString& tagadeja) {
    // The direction turns on the previous sort text whatever its column: after "KOPSUMMA
    // ASCENDING" a click on DAT_SANEM gives "DAT_SANEM DESCENDING". "DESCENDING" does not contain
    // "ASCENDING", so the test tells them apart; an empty text gives ascending.
    return lauks + (tagadeja.contains(QLatin1String("ASCENDING")) ? QStringLiteral(" DESCENDING")
                                                                  : QStringLiteral(" ASCENDING"));
}

MaksUzdPamatojums MaksUzdSastadit(db::Connection& c, const QList<MaksUzdRinda>& rindas,
                                  const MaksUzdIespejas& o) {
    struct Grupa {
        int nodala;
        QString nos, teksts;
    };
    QList<Grupa> grupas;
    qint64 kopaCenti = 0;
    // Prepared once and reopened for each waybill. The grouping lists a return once even if
    // several of its rows refer to the same waybill.
    db::Query atg(
        c, QStringLiteral("SELECT A.NR_PAVADZ, A.DATUMS FROM O_ATGPAV A JOIN O_ATGSADAL S ON S.ISATGPAV = "
                          "A.ISN WHERE A.FROM_WHAT = 1 AND S.ISPAVADZ = :ISPAVADZ GROUP BY A.NR_PAVADZ, "
                          "A.DATUMS"));
    for (const MaksUzdRinda& r : rindas) {
        const double p = r.parads;
        QString gabals = r.serija.trimmed() + QLatin1Char(' ') + r.numurs.trimmed();
        if (o.iin) {
            // The tax is 10 % of half the debt: for 100.00 it is 10.00 - 5.00 = 5.00, so 95.00 is
            // added to the amount and the text gets "(100.00-IIN 5.00),". The date, sum and return
            // notes belong to the other branch only.
            const double iin = core::roundMoney(p * 0.1 - p * 0.5 * 0.1);
            kopaCenti += core::moneyCents(p) - core::moneyCents(iin);
            gabals += QLatin1Char('(') + core::formatFloat(u"0.00", p) + QStringLiteral("-IIN ") +
                      core::formatFloat(u"0.00", iin) + QStringLiteral("),");
        } else {
            kopaCenti += core::moneyCents(p);
            if (o.arDatumu)
                gabals += QStringLiteral(" no ") + r.sanem.toString(QStringLiteral("dd.MM.yyyy")) + ' ';
            if (o.arSummu) gabals += QStringLiteral(" Summa ") + core::formatFloat(u"0.00", p) + ' ';
            gabals += QLatin1Char(';');
            QStringList atgr;
            atg.setParam(u"ISPAVADZ", r.isn);
            for (atg.open(); !atg.eof(); atg.next())
                atgr << atg.field(u"NR_PAVADZ").asString();
            atg.close();
            if (!atgr.isEmpty())
                gabals += QStringLiteral("(Atgr.pr.") + atgr.join(QString()) + QStringLiteral(") ");
        }
        // Departments 1, 2, 1 give two groups, the first holding the first and third waybills. At
        // most 30 groups are opened.
        auto it =
            std::find_if(grupas.begin(), grupas.end(), [&r](const Grupa& g) { return g.nodala == r.nodala; });
        if (it == grupas.end()) {
            if (grupas.size() < 30) grupas.append({r.nodala, r.nodalasNos, gabals});
        } else {
            it->teksts += QLatin1Char(' ') + gabals;
        }
    }
    MaksUzdPamatojums rez;
    rez.pamats = QStringLiteral("Par PPR : ");
    for (const Grupa& g : grupas) {
        if (o.arNodalam) rez.pamats += QLatin1Char(' ') + g.nos;
        rez.pamats += QLatin1Char(' ') + g.teksts;
    }
    rez.summa = double(kopaCenti) / 100;
    rez.summasTeksts = core::format(u"%10.2f", {rez.summa});
    return rez;
}

QString MaksUzdGlabajamaisNumurs(const QString& numurs) {
    // "123" is stored as twelve blanks and the digits; anything longer than 15 characters is cut.
    // The right alignment lets the text MAX in MaksUzdNakamaisNumurs order plain numbers by value,
    // as a padded 9 sorts before a padded 10.
    return numurs.trimmed().left(15).rightJustified(15, QLatin1Char(' '));
}

QString MaksUzdNakamaisNumurs(db::Connection& c, const QDate& sodien) {
    const QString mape =
        db::scalar<QString>(c, QStringLiteral("SELECT FIRST 1 ISIMU_NR_PATH FROM N_ISI2")).trimmed();
    const QString atbilde = mape.isEmpty() ? QString() : GetIniStr(mape, QStringLiteral("MUZ_Nr")).trimmed();
    if (!atbilde.isEmpty()) {
        // The file holds the last number given out, so it is raised first and then both stored and
        // returned. This happens before any order is saved: a number fetched and not used is
        // skipped.
        const QString nakamais = PalielinatNumuru(atbilde, 20).trimmed();
        SetIniStr(mape, QStringLiteral("MUZ_Nr"), nakamais);
        return nakamais;
    }
    // stored numbers begin with their padding blanks: one beginning with a digit is not ours
    const QString max = db::scalar<QString>(
        c,
        QStringLiteral(
            "SELECT MAX(NUMURS) FROM O_MAKSDOK WHERE NUMURS IS NOT NULL AND TRIM(NUMURS) <> '' AND "
            "NUMURS SIMILAR TO '%[1-9]%' AND NOT NUMURS SIMILAR TO '[0-9]%' AND FLAG = 'MU' AND "
            "DATUMS >= :NO AND DATUMS < :LIDZ"),
        {{"NO", QDateTime(muGadaSakums(sodien), QTime())},
         {"LIDZ", QDateTime(muGadaSakums(sodien).addYears(1), QTime())}});
    bool ok = false;
    const qint64 n = max.trimmed().toLongLong(&ok);
    // The padding is trimmed before parsing, so a stored 123 gives 124. Text that is not a whole
    // number, empty included, starts the year at 1.
    return QString::number(ok ? n + 1 : 1);
}

bool MaksUzdNumursAiznemts(db::Connection& c, const QString& numurs, const QDate& sodien) {
    // The number is padded the same way as on saving, otherwise the equality would miss stored
    // rows. The same number in another year does not count as taken.
    return db::scalar<int>(
               c,
               QStringLiteral("SELECT COUNT(*) FROM O_MAKSDOK WHERE NUMURS = :NUMURS AND FLAG = 'MU' "
                              "AND DATUMS >= :NO AND DATUMS < :LIDZ"),
               {{"NUMURS", MaksUzdGlabajamaisNumurs(numurs)},
                {"NO", QDateTime(muGadaSakums(sodien), QTime())},
                {"LIDZ", QDateTime(muGadaSakums(sodien).addYears(1), QTime())}},
               0) > 0;
}

std::optional<int> MaksUzdSaglabat(db::Connection& c, const Lietotajs& l, const MaksUzdGalva& g,
                                   const QList<MaksUzdRinda>& rindas, const QString& summa) {
    // a payment order is printed to be paid: who may make payments writes it
    PrasitTiesibas(l, RakstitajaVeids::Apmaksas, Darbiba::Jauns);
    // Parsed before the save scope opens, so a wrong amount leaves the tables untouched.
    const std::optional<double> s0 = core::parseNumber(summa.trimmed());
    if (!s0) return std::nullopt;
    qint64 atlikums = core::moneyCents(*s0);
    db::SaveScope save(c);
    db::Query ins(
        c, QStringLiteral("INSERT INTO O_MAKSDOK (DATUMS, NUMURS, ISPAVADZ, SUMMA, IR_APMAKSA, FLAG, PAMATS, "
                          "ISKLIENT, VALUTA, ISNODALA, SANEM_REKVIZ_2) VALUES (:DATUMS, :NUMURS, :ISPAVADZ, "
                          ":SUMMA, 'F', 'MU', :PAMATS, :ISKLIENT, :VALUTA, :ISNODALA, :SANEM_REKVIZ_2)"));
    // An order has no header record of its own: each row repeats the number, date, purpose and
    // client, and differs only in waybill, department and amount.
    auto rinda = [&](int pavadz, int nodala, qint64 centi) {
        ins.setParam(u"DATUMS", QDateTime(g.datums, QTime()));
        ins.setParam(u"NUMURS", MaksUzdGlabajamaisNumurs(g.numurs));
        ins.setParam(u"ISPAVADZ", pavadz);
        ins.setParam(u"SUMMA", double(centi) / 100);
        ins.setParam(u"PAMATS", g.pamats);
        ins.setParam(u"ISKLIENT", g.klients);
        ins.setParam(u"VALUTA", g.valuta.left(20));
        ins.setParam(u"ISNODALA", nodala);
        ins.setParam(u"SANEM_REKVIZ_2", g.rekviziti2);
        ins.exec();
    };
    int skaits = 0;
    if (rindas.isEmpty()) {
        // An order without marked waybills is one row with waybill and department 0 and the full
        // amount.
        rinda(0, 0, atlikums);
        skaits = 1;
    } else {
        db::Query flag(c, QStringLiteral("UPDATE O_PAVADZ SET MUPRNFLAG = 'T' WHERE ISN = :ISN"));
        // With debts of 100.00, 50.00 and 30.00 and an amount of 120.00, the rows get 100.00 and
        // 20.00 and the result is 2. The third waybill gets neither a row nor the printed flag.
        for (const MaksUzdRinda& r : rindas) {
            flag.setParam(u"ISN", r.isn);
            flag.exec();
            const qint64 parads = core::moneyCents(r.parads);
            rinda(r.isn, r.nodala, std::min(parads, atlikums));
            ++skaits;
            atlikums -= parads;
            // Tested after the row is written, so the waybill that uses up the amount is still
            // included.
            if (atlikums <= 0) break;
        }
    }
    save.commit();
    return skaits;
}
