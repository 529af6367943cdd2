/*
 * Turns stored invoice templates into sales invoices. AtlasitSagataves reads the templates in
 * force for the invoice month in client order; VeidotRekinusNoSagatavem takes the marked ones,
 * joins neighbouring rows into groups and writes one invoice per group, with SagatavesPeriods
 * giving the billed period for the comment. Only neighbours are joined, so the marked rows must
 * keep the order of the selection. The numbering mode sets both that order and the grouping rule,
 * so both calls need the same value.
 */
#include "documents/izrakstisana/riki/AutoRekiniNoSar.h"
#include "common/data/Lietotajs.h"
#include "common/data/Tiesibas.h"
#include "common/data/Valodas.h"
#include "common/rakstitaji/RakstitajuPamats.h"
#include "common/rakstitaji/TO_prcoutTable.h"
#include "platform/db/Query.h"
#include "sesija/Tiesibas.h"

namespace {

QString arnsDatums(const QDate& d) {
    return d.toString(QStringLiteral("dd.MM.yyyy"));
}

// The day in the month of `menesis`, or that month's last day when it has no such day.
QDate arnsDiena(int gads, int menesis, int diena) {
    // Day 31 in April becomes min(31, 30) = 30, and the first plus 29 days is 30.04.
    const QDate pirma(gads, menesis, 1);
    return pirma.addDays(qMin(diena, pirma.daysInMonth()) - 1);
}

} // namespace

// Looks from December down, so with March and June ticked it gives 6. Index 0 is not used.
int AtsaucesMenesis(const AutoMenesi& atzimeti) {
    for (int m = 12; m >= 1; --m)
        if (atzimeti[std::size_t(m)]) return m;
    return 1;
}

std::vector<AutoSagatave> AtlasitSagataves(db::Connection& c, const QDate& rekinaDatums,
                                           const AutoMenesi& atzimeti, int numeracija) {
    // March and June ticked give (A.MENESIS_3 = 1 OR A.MENESIS_6 = 1), so one matching month is
    // enough; the brackets keep the OR from undoing the other conditions. With no month ticked the
    // filter is left out.
    QString menesi;
    for (int m = 1; m <= 12; ++m)
        if (atzimeti[std::size_t(m)])
            menesi += (menesi.isEmpty() ? QString() : QStringLiteral(" OR ")) +
                      QStringLiteral("A.MENESIS_%1 = 1").arg(m); // the column from the fixed 1..12
    QString kolonnas;
    for (int m = 1; m <= 12; ++m)
        kolonnas += QStringLiteral(", A.MENESIS_%1").arg(m);
    // The contract number from S if it is not blank, otherwise the client's, otherwise empty. The
    // same expression is selected and sorted by, so that numbering 1 brings together the rows that
    // share a contract number.
    const QString liguma = QStringLiteral("COALESCE(NULLIF(TRIM(S.LIGNR), ''), K.LIGNR, '')");
    // The left joins keep templates that have no row in S or P. A template without a start date
    // passes whatever its end date is; the end date is tested only together with a start date.
    db::Query q(
        c, QStringLiteral("SELECT A.ISN, A.ISKLIENT, A.ISPRECE, COALESCE(A.ISKLSTRV, 0), "
                          "COALESCE(A.PERIODS_FLAG, 0), COALESCE(A.SECIBA, 0), A.CENA, A.DAUDZUMS, A.DAT_NO, "
                          "%1, K.GNOS, P.GNOS%2 FROM O_AUTOREKINI A JOIN N_KLIENT K ON K.ISN = A.ISKLIENT "
                          "LEFT JOIN N_KL_STRV S ON S.ISN = A.ISKLSTRV LEFT JOIN N_KLPREC P ON P.ISN = "
                          "A.ISPRECE WHERE COALESCE(A.DEL_FLAG, 0) <> 1 AND A.DAUDZUMS > 0 AND (A.DAT_NO IS "
                          "NULL OR (A.DAT_NO < :D1 AND (A.DAT_LIDZ IS NULL OR A.DAT_LIDZ >= :D0)))%3 ORDER "
                          "BY K.GNOS, %4A.ISN")
               .arg(liguma, kolonnas,
                    menesi.isEmpty() ? QString() : QStringLiteral(" AND (") + menesi + QLatin1Char(')'),
                    numeracija == 1 ? liguma + QStringLiteral(", A.SECIBA, ") : QString()));
    // For an invoice dated 20.05 these are 01.05 and 02.05: a template starting on 01.05 is taken,
    // even with a time of day, and one starting on 02.05 is not.
    const QDate pirma(rekinaDatums.year(), rekinaDatums.month(), 1);
    q.setParam(u"D0", pirma).setParam(u"D1", pirma.addDays(1));
    std::vector<AutoSagatave> r;
    for (q.open(); !q.eof(); q.next()) {
        AutoSagatave s;
        s.isn = q.field(0).asInt();
        s.klients = q.field(1).asInt();
        s.prece = q.field(2).asInt();
        s.strukturvieniba = q.field(3).asInt();
        s.periodsFlag = q.field(4).asInt();
        s.seciba = q.field(5).asInt();
        s.cena = q.field(6).asDouble();
        s.daudzums = q.field(7).asDouble();
        // A null start date becomes an invalid QDate, which SagatavesPeriods tests for.
        s.datNo = q.field(8).isNull() ? QDate() : q.field(8).asDate();
        s.ligumaNr = q.field(9).asString().trimmed();
        s.klientaNosaukums = q.field(10).asString();
        s.precesNosaukums = q.field(11).asString();
        // The month flags follow twelve fixed columns, fields 0 to 11, so January is field 12. A
        // column added before them shifts this offset.
        for (int m = 1; m <= 12; ++m)
            s.menesi[std::size_t(m)] = q.field(11 + m).asInt() == 1;
        r.push_back(s);
    }
    return r;
}

// Works in two ways. With numbering 1 and a periodsFlag of 1 to 8 the flag sets the length and the
// text replaces earlier ones; in all other cases the period runs up to the next flagged month and
// the text is joined to the others.
AutoPeriods SagatavesPeriods(const AutoSagatave& s, int atsaucesMenesis, const QDate& rekinaDatums,
                             int numeracija, const QDate& sodien) {
    // Periods begin on the day of the month on which the template started, or on today's day when
    // it has no start date.
    const int diena = s.datNo.isValid() ? s.datNo.day() : sodien.day();
    const QDate sakums = arnsDiena(rekinaDatums.year(), atsaucesMenesis, diena);
    if (numeracija == 1 && s.periodsFlag >= 1 && s.periodsFlag <= 8) {
        // Length in months by periodsFlag; index 0 is a filler. Flags 2, 5 and 7 also start a
        // month earlier: flag 5 with a start of 15.04 runs from 15.03 for 3 months, so it ends on
        // 14.06.
        static const int menesi[] = {0, 1, 1, 2, 3, 3, 6, 6, 12};
        const bool iepriekseja = s.periodsFlag == 2 || s.periodsFlag == 5 || s.periodsFlag == 7;
        const QDate no = iepriekseja ? sakums.addMonths(-1) : sakums;
        const QDate lidzMenesis = no.addMonths(menesi[s.periodsFlag]);
        // The end is built again from `diena` because addMonths keeps a shortened day. For day 31
        // and one month from April the start is 30.04 and addMonths gives 30.05; arnsDiena
        // restores 31.05, and the period ends the day before, on 30.05.
        const QDate lidz = arnsDiena(lidzMenesis.year(), lidzMenesis.month(), diena).addDays(-1);
        return {arnsDatums(iepriekseja ? arnsDiena(no.year(), no.month(), diena) : no) + QLatin1Char('-') +
                    arnsDatums(lidz),
                true};
    }
    // the next month the template is billed in; a template never billed again is billed for a month
    int beigas = 0;
    // The remainder wraps past December: from November, k = 2 gives (10 + 2) % 12 + 1 = 1, so a
    // template next flagged in January is billed for 2 months. One flagged only in November is
    // found at k = 12 and billed for a year.
    for (int k = 1; k <= 12 && beigas == 0; ++k) {
        const int m = (atsaucesMenesis - 1 + k) % 12 + 1;
        if (s.menesi[std::size_t(m)]) beigas = k;
    }
    if (beigas == 0) beigas = 1;
    const QDate beiguMenesis = sakums.addMonths(beigas);
    const QDate lidz = arnsDiena(beiguMenesis.year(), beiguMenesis.month(), diena).addDays(-1);
    return {arnsDatums(sakums) + QStringLiteral(" - ") + arnsDatums(lidz), false};
}

AutoNoSarRezultats VeidotRekinusNoSagatavem(db::Connection& c, TMainFormDati& sesija, const Lietotajs& l,
                                            const AutoNoSarIestatijumi& i,
                                            const std::vector<AutoSagatave>& atzimetas,
                                            ui::IProgress& progress) {
    AutoNoSarRezultats r;
    // The first failed check gives both the message and the object name of the widget to focus;
    // the names match those set in TAutoRekiniNoSar.
    if (atzimetas.empty()) {
        r.kluda = TranslateLine(QStringLiteral("AutoRekiniNoSar"), QStringLiteral("btVeidotRekinusClick1"),
                                QStringLiteral("Nav iezīmēti ieraksti, kam veidot rēķinus !!!"));
        r.fokuss = QStringLiteral("grdAutoRekini");
    } else if (!DienaNavBloketa(sesija, i.datums)) {
        r.kluda = TranslateLine(QStringLiteral("o_pavadz"), QStringLiteral("Nopastjumiemsummri1Click"),
                                QStringLiteral("Datums ir bloķēts !!!"));
        r.fokuss = QStringLiteral("dtDatums");
    } else if (i.nodala < 1) {
        r.kluda = TranslateLine(QStringLiteral("Parcenosana"), QStringLiteral("BtSaveClick3"),
                                QStringLiteral("Nav ievadīta nodaļa/noliktava !!!"));
        r.fokuss = QStringLiteral("cmbNodala");
    }
    if (!r.kluda.isEmpty()) return r;

    int skaititajs = 1;
    progress.setRange(int(atzimetas.size()));
    // There is no step in the loop head: `n` jumps to the start of the next group at the end of
    // the body.
    for (std::size_t n = 0; n < atzimetas.size();) {
        if (progress.cancelled()) {
            r.partraukts = true;
            break;
        }
        const AutoSagatave& pirma = atzimetas[n];
        // `beigas` is one past the group, which holds at least one row, so the loop moves on.
        // Marked rows of clients A, A, B, A would give three invoices.
        std::size_t beigas = n + 1;
        while (beigas < atzimetas.size() && atzimetas[beigas].klients == pirma.klients &&
               (i.numeracija != 1 || atzimetas[beigas].ligumaNr == pirma.ligumaNr))
            ++beigas;
        QString periodi;
        for (std::size_t k = n; k < beigas; ++k) {
            const AutoPeriods p = SagatavesPeriods(atzimetas[k], i.atsaucesMenesis, i.datums, i.numeracija);
            // A replacing text drops what was gathered before it; other texts are added only if
            // not yet contained, so templates with the same period show it once.
            if (p.aizstat)
                periodi = p.teksts;
            else if (!periodi.contains(p.teksts))
                periodi += (periodi.isEmpty() ? QString() : QStringLiteral(", ")) + p.teksts;
        }
        // the client's invoice is one unit, undone whole and written again when another workstation holds a
        // stock row of it: the counter is set back before the next attempt
        const int skaititajsBija = skaititajs;
        rakstitaji::AtkartotPecKonflikta(c, [&] {
            skaititajs = skaititajsBija;
            TO_prcoutTable w(c, l);
            w.ISKLIENT = pirma.klients;
            w.ISAGENTS = i.agents;
            w.ISMASINA = i.masina;
            w.ISNODALA = i.nodala;
            w.DATUMS = i.datums;
            // Contract number L-12 and a date in May 2024 give L-122405. A group without a
            // contract number falls back to the fixed part and the counter, and only then does the
            // counter move.
            w.NR_PAVADZ = i.numeracija == 1 && !pirma.ligumaNr.isEmpty()
                              ? pirma.ligumaNr + i.datums.toString(QStringLiteral("yyMM"))
                              : i.nemainigaDala + QString::number(skaititajs++);
            w.INTRA_DARV = QStringLiteral("Preču piegāde");
            w.PREC_DEB = i.precesD;
            w.PREC_KRED = i.precesK;
            w.PRPVN_DEB = i.pvnD;
            w.PRPVN_KRED = i.pvnK;
            // Taken from the group's first template for the whole invoice, also when the others
            // differ.
            w.ISKLSTRV = qMax(0, pirma.strukturvieniba);
            // Joined without a separator, so a space before the period has to be part of the typed
            // comment.
            w.KOMENTARS = i.komentars + periodi;
            w.O_PAVOUTInsert();
            // One writer takes all the lines, so each line field is set again before its insert.
            for (std::size_t k = n; k < beigas; ++k) {
                w.ISPRECE = atzimetas[k].prece;
                w.CENA = atzimetas[k].cena;
                w.SaglabatCenu = true; // the template's price as given, also 0
                w.DAUDZUMS = atzimetas[k].daudzums;
                w.ATLAIDE = 0;
                w.KustetAtlikumu = true;
                w.O_PRCOUTInsert();
            }
            w.Saglabat();
            // Reached only after Saglabat has returned, so an attempt that fails before that
            // leaves no key in the list.
            r.rekini.push_back(w.ISPAVOUT);
        });
        // The range was set in templates, not invoices, so the step is the size of the group.
        progress.step(int(beigas - n));
        n = beigas;
    }
    return r;
}
