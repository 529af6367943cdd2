#include "documents/atgriezsana/AtgrVision.h"
#include "common/data/Tiesibas.h"
#include "common/data/Valodas.h"
#include "common/helpers/Datumi.h"
#include "common/helpers/Teksti.h"
#include "platform/core/CodePage.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// A text field: padded on the right to its width; a longer value is written whole.
QString avLauks(const QString& v, int platums) {
    return v.leftJustified(platums, QLatin1Char(' '), false);
}

// A count field: the number's text trimmed, its first characters, zeros on the left.
QString avSkaits(double v, int platums) {
    return IzlidzinatPaLabi(core::shortestText(v, core::decimalSeparator()).trimmed(), platums,
                            QLatin1Char('0'));
}

QString avNumurs(int atslega) {
    return QString::number(atslega).rightJustified(6, QLatin1Char('0'));
}

// The records into the file under a temporary name, renamed when whole.
void avRakstit(const QString& cels, const QStringList& ieraksti) {
    QSaveFile f(cels);
    QByteArray dati;
    for (const QString& r : ieraksti)
        dati += core::toCp1257(r) + "\r\n";
    if (!f.open(QIODevice::WriteOnly) || f.write(dati) != dati.size() || !f.commit())
        throw core::Error(QStringLiteral("Nevar ierakstīt failu ") + QDir::toNativeSeparators(cels) +
                          QStringLiteral(": ") + f.errorString());
}

} // namespace

QString AtgrVisionMape(const QString& visionPath, const QString& atskaisuKatalogs) {
    const QString sakne = visionPath.trimmed().isEmpty() ? atskaisuKatalogs : visionPath.trimmed();
    return QDir(QDir::fromNativeSeparators(sakne)).filePath(QStringLiteral("DATA/IN"));
}

QString AtgrVisionMervieniba(const QString& mervieniba) {
    const QString l = mervieniba.toUpper();
    if (l.contains(u"KG")) return QStringLiteral("KG");
    if (l == u"M" || l == u"M.") return QStringLiteral("M");
    if (l.contains(u"M2") || l.contains(u"M3")) return QStringLiteral("M2");
    // the package rule is VISION's and minds the case
    if (mervieniba.contains(u"PAC") || mervieniba.contains(u"PAK")) return QStringLiteral("PAK");
    return QStringLiteral("VNT");
}

QString AtgrVisionDaudzums(double daudzums) {
    QString t = QString::asprintf("%9.2f", daudzums).trimmed();
    t.replace(QLatin1Char('.'), core::decimalSeparator());
    return IzlidzinatPaLabi(t, 9, QLatin1Char('0'));
}

AtgrVisionRezultats AtgrEksportsVISION(db::Connection& c, int atgriezsana, const QString& mape) {
    AtgrVisionRezultats r;
    if (!IrTiesibas(QStringLiteral("16"), 1)) {
        r.kluda = {1,
                   QStringLiteral("o_parpav"),
                   QStringLiteral("ZovadeSadal1"),
                   QStringLiteral("Jums nav tiesību mainīt datus !!!"),
                   {}};
        return r;
    }
    db::Query g(c,
                QStringLiteral("SELECT H.NR_PAVADZ, H.DATUMS, H.FROM_WHAT, COALESCE(H.ISKLSTRV, 0), K.ISN, "
                               "K.GNOS, K.IDKODS, K.PIRCEJS, K.VALSTS, K.ADRESE, K.ADRESE2, K.PASTINDEKS, "
                               "S.KODS, S.ADRESE FROM O_ATGPAV H LEFT JOIN N_KLIENT K ON K.ISN = H.ISKLIENT "
                               "LEFT JOIN N_KL_STRV S ON S.ISN = H.ISKLSTRV AND H.ISKLSTRV >= 1 WHERE "
                               "H.ISN = :H"));
    g.setParam(u"H", atgriezsana);
    g.open();
    if (g.eof() || db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_ATGPRC WHERE ISATGPAV = :H"),
                                   {{"H", atgriezsana}}, 0) == 0) {
        r.kluda = {2,
                   QStringLiteral("Atgriezsana"),
                   QStringLiteral("EksportsuzVISION1Click3"),
                   QStringLiteral("Pavadzīmei nav rindu, uz VISION nav ko sūtīt !!!"),
                   {}};
        return r;
    }
    const QString nr = g.field(0).asString();
    const QDate datums = g.field(1).asDate();
    const int virziens = g.field(2).asInt();
    const bool arStrukturvienibu = g.field(3).asInt() >= 1;
    const int klients = g.field(4).asInt();
    const QString idkods = g.field(6).asString();
    const QString kods = arStrukturvienibu ? g.field(12).asString() : idkods;
    const QString adrese2 = arStrukturvienibu ? g.field(13).asString() : g.field(10).asString();
    if (kods.isEmpty())
        r.bridinajumi << TranslateLine(
            QStringLiteral("Atgriezsana"), QStringLiteral("EksportsuzVISION1Click1"),
            QStringLiteral("Klients vai viņa struktūrvienība ir bez koda, nesūtīsies uz VISION !!!"));
    const QString partneris =
        QStringLiteral("1") + avLauks(kods, 20) +
        (g.field(7).asString().trimmed() == u"T" ? QStringLiteral("U") : QStringLiteral("T")) +
        avLauks(g.field(5).asString(), 70) + avLauks(g.field(8).asString(), 10) +
        QString(15 + 50 + 30, QLatin1Char(' ')) + avLauks(g.field(11).asString(), 20) +
        avLauks(g.field(9).asString(), 100) + avLauks(adrese2, 100) + QStringLiteral("T");
    g.close();

    QStringList preces;
    {
        db::Query q(
            c, QStringLiteral("SELECT P.ARTIKULS, P.ARTIKULS2, P.ARTIKULS3, P.GNOS, P.SKKASTE, P.SKPALETE, "
                              "P.MERVIENIBA, G.GNOS2 FROM N_KLPREC P JOIN N_PRGRUP G ON G.ISN = "
                              "P.ISPRGRUPA WHERE P.ISN IN (SELECT ISPRECE FROM O_ATGPRC WHERE ISATGPAV = "
                              ":H) ORDER BY P.ISN"));
        q.setParam(u"H", atgriezsana);
        for (q.open(); !q.eof(); q.next()) {
            const QString artikuls = q.field(0).asString();
            const QString otrais = q.field(1).asString().isEmpty() ? artikuls : q.field(1).asString();
            const QString grupa2 = q.field(7).asString();
            if (grupa2.isEmpty())
                r.bridinajumi << TranslateLine(
                                     QStringLiteral("Atgriezsana"), QStringLiteral("EksportsuzVISION1Click2"),
                                     QStringLiteral("Prece ir bez preču grupas 2. nosaukuma, nesūtīsies uz "
                                                    "VISION")) +
                                     QLatin1Char(' ') + artikuls + QLatin1Char(' ') + q.field(3).asString();
            preces << QStringLiteral("1") + avLauks(artikuls, 30) + avLauks(otrais, 20) +
                          avLauks(q.field(3).asString().left(50), 100) + avLauks(q.field(2).asString(), 20) +
                          avSkaits(q.field(4).asDouble(), 6) + avSkaits(q.field(5).asDouble(), 6) +
                          QString(41, QLatin1Char('0')) +
                          avLauks(AtgrVisionMervieniba(q.field(6).asString()), 10) + QStringLiteral("00") +
                          avLauks(grupa2, 10) + QStringLiteral("0000.0");
        }
    }

    QStringList pasutijums;
    QString veids;
    if (virziens == 1 || virziens == 2) {
        const QString datumsTeksts = DatumsYYYYMMDD(datums);
        if (virziens == 1) {
            veids = QStringLiteral("SO");
            pasutijums << QStringLiteral("1") + avLauks(nr, 20) + avLauks(nr, 20) + QStringLiteral("N") +
                              avLauks(kods, 20) + datumsTeksts + QStringLiteral("M") + avLauks(adrese2, 100);
        } else {
            // the order names the client itself, whatever unit the partner record carries
            veids = QStringLiteral("PO");
            pasutijums << QStringLiteral("1") + avLauks(nr, 20) + avLauks(nr, 20) + QStringLiteral("P") +
                              avLauks(idkods, 20) + datumsTeksts + QString(20, QLatin1Char(' '));
        }
        db::Query q(c,
                    QStringLiteral("SELECT P.ARTIKULS, L.DAUDZUMS FROM O_ATGPRC L JOIN N_KLPREC P ON P.ISN = "
                                   "L.ISPRECE WHERE L.ISATGPAV = :H ORDER BY L.ISN"));
        q.setParam(u"H", atgriezsana);
        for (q.open(); !q.eof(); q.next())
            pasutijums << QStringLiteral("2") + avLauks(q.field(0).asString(), 30) +
                              AtgrVisionDaudzums(q.field(1).asDouble()) +
                              (virziens == 1 ? QStringLiteral("N") : QString());
    }

    const QDir dir(mape);
    try {
        if (!dir.exists() && !QDir().mkpath(mape))
            throw core::Error(QStringLiteral("Nevar izveidot mapi ") + QDir::toNativeSeparators(mape));
        const auto rakstit = [&](const QString& nosaukums, const QStringList& ieraksti) {
            const QString cels = dir.filePath(nosaukums);
            avRakstit(cels, ieraksti);
            r.faili << cels;
        };
        rakstit(QStringLiteral("SP") + avNumurs(klients), {partneris});
        rakstit(QStringLiteral("SK") + avNumurs(atgriezsana), preces);
        if (veids.isEmpty()) return r;
        rakstit(veids + avNumurs(atgriezsana), pasutijums);
    } catch (const core::Error& e) {
        r.kluda = {3, {}, {}, e.message(), {}};
        return r;
    }
    for (const QString& f : r.faili)
        if (!QFileInfo::exists(f)) {
            r.kluda = {3, {}, {}, QStringLiteral("Nav faila ") + QDir::toNativeSeparators(f), {}};
            return r;
        }
    db::SaveScope s(c);
    db::Query u(c, QStringLiteral("UPDATE O_ATGPAV SET FTP_STATUSS = 1, FTP_DATUMS = :D WHERE ISN = :H"));
    u.setParam(u"D", QDateTime::currentDateTime());
    u.setParam(u"H", atgriezsana);
    u.exec();
    s.commit();
    return r;
}
