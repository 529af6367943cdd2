/*
 * Finds the buyers who still owe on their sales waybills and writes a claim letter to each into a
 * single RTF file. VeidotPretenzijas reads the template, runs one query ordered by buyer, gathers
 * each buyer's rows into a PretenzijasKlients, and then fills the template's lines once per
 * debtor. The folder kept here is shared state: it decides both where the template is read and
 * where the result goes. Text is decoded from code page 1257 on reading and encoded back on
 * writing.
 */
#include "reports/clients/Pretenzijas.h"

#include "platform/core/CodePage.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <cmath>

namespace {

// Empty means that no folder has been set, and PretenzijuMape then answers with the program's
// folder. As the function hands out a reference, the setter writes to the same string.
QString& mape() {
    static QString m;
    return m;
}

QString PrDatums(const QDate& d) {
    return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}
QString PrSumma(double v) {
    return core::formatFloat(u"0.00", v).trimmed();
}

QString PrApstiprinasana(int veids) {
    switch (veids) {
    case 1:
        // The null test is needed because NULL <> 'T' is not true in SQL; without it, waybills
        // whose flag was never filled would drop out of the approved ones.
        return QStringLiteral(" AND (O_PAVOUT.NELEGALIZ IS NULL OR O_PAVOUT.NELEGALIZ <> 'T')");
    case 2:
        return QStringLiteral(" AND O_PAVOUT.NELEGALIZ = 'T'");
    default:
        return {};
    }
}

// The template's lines, whatever line ends it has.
QStringList Rindas(const QByteArray& b) {
    QString t = core::fromCp1257(b);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // The final line end must go before the split. Otherwise the list would end with an empty
    // line, which VeidotPretenzijas would take for the document's closing, and the real closing
    // would be repeated after every letter.
    if (t.endsWith(QLatin1Char('\n'))) t.chop(1);
    return t.split(QLatin1Char('\n'));
}

} // namespace

QString PretenzijuMape() {
    return mape().isEmpty() ? QCoreApplication::applicationDirPath() : mape();
}
void IestatitPretenzijuMapi(const QString& m) {
    mape() = m;
}
QString PretenzijasSagatave(bool atkartota) {
    return QDir(PretenzijuMape())
        .filePath(atkartota ? QStringLiteral("AtkartotaPretenzija.rtf") : QStringLiteral("Pretenzija.rtf"));
}
QString PretenzijasRezultats(bool atkartota) {
    return QDir(PretenzijuMape())
        .filePath(atkartota ? QStringLiteral("AtkPretenzijaResult.rtf")
                            : QStringLiteral("PretenzijaResult.rtf"));
}

// "A{b" becomes "A\{b", and "ā", byte E2 in the code page, becomes "\'e2". The hex is padded to
// two digits because RTF reads exactly two after the mark.
QString RtfTeksts(const QString& teksts) {
    QString r;
    r.reserve(teksts.size());
    for (const QChar ch : teksts) {
        if (ch == QLatin1Char('\\') || ch == QLatin1Char('{') || ch == QLatin1Char('}')) {
            r += QLatin1Char('\\');
            r += ch;
        } else if (ch.unicode() < 0x80) {
            r += ch;
        } else {
            const QByteArray b = core::toCp1257(QStringView(&ch, 1));
            r += QStringLiteral("\\'%1").arg(uchar(b.at(0)), 2, 16, QLatin1Char('0'));
        }
    }
    return r;
}

// Names must match whole and in capitals. "Nr. <REGNR>, <X>." for registration number 123 gives
// "Nr. 123, .". Client texts pass through RtfTeksts, while dates and sums go in directly. A marker
// split over two lines is not recognised, since each line is filled by itself.
QString AizpilditPretenzijasRindu(const QString& rinda, const PretenzijasKlients& k, const QDate& sodien) {
    const auto vertiba = [&](QStringView v) -> QString {
        if (v == u"DATUMS") return PrDatums(sodien);
        if (v == u"ORGNOS") return RtfTeksts(k.nosaukums);
        if (v == u"REGNR") return RtfTeksts(k.regNr);
        if (v == u"PARADSSODS") return PrSumma(k.parads + k.sods);
        // The last waybill is followed by ", " too, so the template's text continues after a
        // comma. The due dates under KONSIGN end the same way.
        if (v == u"PZSARAKSTS")
            return RtfTeksts(k.pavadzimes.join(QStringLiteral(", ")) + QStringLiteral(", "));
        if (v == u"PARADASUMMA") return PrSumma(k.parads);
        if (v == u"LIGSODS") return PrSumma(k.sods);
        if (v == u"LIGUMANR") return RtfTeksts(k.ligumaNr);
        if (v == u"LIGUMADATUMS") return PrDatums(k.ligumaDatums);
        if (v == u"KONSIGN")
            return RtfTeksts(QString::number(k.konsignacija) + QStringLiteral("dienās t.i līdz ") +
                             k.termini.join(QStringLiteral(", ")) + QStringLiteral(", "));
        if (v == u"TIRDZNADR") return RtfTeksts(k.tirdznAdrese);
        return {};
    };
    QString r;
    qsizetype i = 0;
    while (i < rinda.size()) {
        const qsizetype sak = rinda.indexOf(QLatin1Char('<'), i);
        const qsizetype beig = sak < 0 ? -1 : rinda.indexOf(QLatin1Char('>'), sak + 1);
        if (beig < 0) {
            r += rinda.mid(i);
            break;
        }
        r += rinda.mid(i, sak - i);
        // The scan goes on after the template's ">", so an inserted value is not searched for
        // markers: a client called "<DATUMS>" keeps that name.
        r += vertiba(QStringView(rinda).mid(sak + 1, beig - sak - 1));
        i = beig + 1;
    }
    return r;
}

PretenzijuRezultats VeidotPretenzijas(db::Connection& c, const PretenzijuIevade& iev) {
    // The template is read before the query, so a missing one stops the run early.
    const QString sagatave = PretenzijasSagatave(iev.atkartota);
    QStringList rindas;
    {
        QFile f(sagatave);
        if (!f.open(QIODevice::ReadOnly))
            throw core::Error(QStringLiteral("Nevar atvērt pretenzijas sagatavi %1: %2")
                                  .arg(QDir::toNativeSeparators(sagatave), f.errorString()));
        rindas = Rindas(f.readAll());
    }

    db::ColumnList kol;
    // Both agent names lead to the agent on the client's card, not to one on the waybill.
    kol.add(QStringLiteral("ISNODALA"), QStringLiteral("O_PAVOUT.ISNODALA"))
        .add(QStringLiteral("ISKLIENT"), QStringLiteral("N_KLIENT.ISN"))
        .add(QStringLiteral("N_KLIENT.ISN"), QStringLiteral("N_KLIENT.ISN"))
        .add(QStringLiteral("ISKLGRUPA"), QStringLiteral("N_KLIENT.ISKLGRUPA"))
        .add(QStringLiteral("N_KLIENT.ISKLAGENTS"), QStringLiteral("N_KLIENT.ISKLAGENTS"))
        .add(QStringLiteral("ISAGENTS"), QStringLiteral("N_KLIENT.ISKLAGENTS"));
    db::Condition visi;
    visi.add(iev.nodalas).add(iev.klienti).add(iev.grupas).add(iev.agenti);
    // every waybill's linked payments of its own client read with it, so the run asks once
    db::Query q(
        c,
        QStringLiteral(
            "SELECT N_KLIENT.GNOS, N_KLIENT.ISN ISKLIENT, N_KLIENT.REGNR, N_KLIENT.LIGNR, N_KLIENT.KONSIGN, "
            "N_KLIENT.LIGNO, N_KLIENT.SODPROC, N_KLIENT.ADRESE2, O_PAVOUT.ISN, "
            "COALESCE(O_PAVOUT.KOPSUMMA, 0) - COALESCE(O_PAVOUT.ATGPRECSUM, 0) SUMMA, O_PAVOUT.DATUMS, "
            "O_PAVOUT.NR_PAVADZ, O_PAVOUT.APM_LIDZ, "
            "(SELECT SUM(O_APMPAV.SUMMA) FROM O_APMPAV JOIN O_APMAKS ON O_APMAKS.ISN = O_APMPAV.ISAPMAKS "
            "WHERE O_APMPAV.ISPAVADZ = O_PAVOUT.ISN AND O_APMAKS.ISKLIENT = O_PAVOUT.ISKLIENT "
            "AND O_APMAKS.APMAKS_DAT >= :DAT_NO AND O_APMAKS.APMAKS_DAT < :DAT_LIDZ) APMAKSATS "
            "FROM O_PAVOUT JOIN N_KLIENT ON N_KLIENT.ISN = O_PAVOUT.ISKLIENT "
            "WHERE O_PAVOUT.DATUMS < :DAT_LIDZ AND N_KLIENT.PIRCEJS = 'T'") +
            PrApstiprinasana(iev.apstiprinasana) + visi.andSql(kol, QStringLiteral("PR")) +
            QStringLiteral(" ORDER BY N_KLIENT.GNOS, N_KLIENT.ISN, O_PAVOUT.ISN"));
    q.setParam(u"DAT_NO", QDateTime(QDate(1900, 1, 1), QTime(0, 0)));
    // The bound is the midnight after the chosen day and limits waybills and payments alike. For
    // 31.03, a payment made on 01.04 is not deducted.
    q.setParam(u"DAT_LIDZ", QDateTime(iev.lidz.addDays(1), QTime(0, 0)));
    // The prefix must be the one given to andSql, as it ties the values to the parameters in the
    // text.
    visi.bind(q, QStringLiteral("PR"));

    std::vector<PretenzijasKlients> paradnieki;
    // -1 marks that no buyer has been read yet, so the first change of key stores nothing.
    qint64 pedejais = -1;
    PretenzijasKlients k;
    const QDate robeza(1900, 1, 1);
    // Stores the gathered buyer when the key changes and once more after the loop; without that
    // last call the final buyer would get no letter. Buyers with no debt gathered are left out
    // here.
    const auto beigt = [&] {
        if (pedejais >= 0 && k.parads > 0) paradnieki.push_back(k);
    };
    for (q.open(); !q.eof(); q.next()) {
        const qint64 isn = q.field(u"ISKLIENT").asInt64();
        // This works because the query sorts by name and then by key: a buyer's rows come
        // together, and two buyers of the same name still get separate letters.
        if (isn != pedejais) {
            beigt();
            pedejais = isn;
            k = PretenzijasKlients();
            k.nosaukums = q.field(u"GNOS").asString();
            k.regNr = q.field(u"REGNR").asString();
            k.ligumaNr = q.field(u"LIGNR").asString();
            k.ligumaDatums = q.field(u"LIGNO").isNull() ? QDate() : q.field(u"LIGNO").asDate();
            k.konsignacija = q.field(u"KONSIGN").asInt();
            k.tirdznAdrese = q.field(u"ADRESE2").asString();
        }
        const QDate datums = q.field(u"DATUMS").isNull() ? QDate() : q.field(u"DATUMS").asDate();
        const QDate termins = q.field(u"APM_LIDZ").isNull() ? QDate() : q.field(u"APM_LIDZ").asDate();
        const double summa = q.field(u"SUMMA").asDouble();
        const double apmaksats =
            summa == 0 || q.field(u"APMAKSATS").isNull() ? 0 : q.field(u"APMAKSATS").asDouble();
        const double atlikums = core::roundMoney(summa - apmaksats);
        // A missing date became an invalid QDate, which sorts before 1900, so such a row is
        // skipped. A remainder of 0.01 is skipped and 0.02 is claimed; the 1e-9 keeps binary noise
        // from lifting one cent over the limit.
        if (!(datums > robeza && termins > robeza && atlikums > 0.01 + 1e-9)) continue;
        k.parads = core::roundMoney(k.parads + atlikums);
        const QString pz = q.field(u"NR_PAVADZ").asString() + QStringLiteral(" no ") + PrDatums(datums);
        if (!k.pavadzimes.contains(pz)) k.pavadzimes << pz;
        const qint64 dienas = termins.daysTo(iev.sodien);
        // The penalty is simple daily interest: 0.5 percent a day, 10 days late, on 200.00 gives
        // 0.005 × 10 × 200 = 10.00. A due date of today or later adds nothing.
        if (dienas > 0) k.sods += q.field(u"SODPROC").asDouble() / 100 * double(dienas) * atlikums;
        if (!k.termini.contains(PrDatums(termins))) k.termini << PrDatums(termins);
    }
    beigt();

    PretenzijuRezultats r;
    r.vestules = int(paradnieki.size());
    // Returns before any file is touched, so a result from an earlier run stays on disk. Callers
    // tell by the empty name or the zero count.
    if (paradnieki.empty()) return r;
    const int n = int(rindas.size());
    QStringList izvade;
    for (int i = 0; i < r.vestules; ++i) {
        PretenzijasKlients& p = paradnieki[std::size_t(i)];
        // Rounded only once, after all waybills are added, so the separate penalty and the debt
        // with penalty are printed from the same figure.
        p.sods = core::roundMoney(p.sods);
        // one header before the first letter and one closing after the last
        const int no = i == 0 ? 0 : 1, lidz = i == r.vestules - 1 ? n : n - 1;
        for (int j = no; j < lidz; ++j)
            izvade << AizpilditPretenzijasRindu(rindas[j], p, iev.sodien);
        // a paragraph between letters; nothing may follow the document's closing
        if (i < r.vestules - 1) izvade << QStringLiteral("\\par\n");
    }
    r.fails = PretenzijasRezultats(iev.atkartota);
    // QSaveFile writes to a temporary file and replaces the target on commit, so a failed write
    // leaves the previous result as it was.
    QSaveFile f(r.fails);
    if (!f.open(QIODevice::WriteOnly) ||
        f.write(core::toCp1257(izvade.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"))) < 0 ||
        !f.commit())
        throw core::Error(QStringLiteral("Nevar ierakstīt failu %1: %2")
                              .arg(QDir::toNativeSeparators(r.fails), f.errorString()));
    return r;
}
