/*
 * Brings transfer lines in from two outside sources. A scanner file is parsed whole, then its
 * lines are matched to goods by article and saved one by one into an existing transfer; lines with
 * unknown articles go to a side file. Workbook headers each become a new transfer, written
 * together with its lines in one unit. So a malformed scanner file changes nothing, while a failed
 * save keeps the lines before it.
 */
#include "common/data/MainFormDati.h"
#include "common/data/Tiesibas.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/helpers/Mirdex.h"
#include "common/rakstitaji/RakstitajuPreces.h"
#include "common/rakstitaji/TO_parpavTable.h"
#include "documents/parvietosana/ParvietosanasDati.h"
#include "platform/core/Error.h"
#include "platform/core/FileLimits.h"
#include "platform/core/OuterValues.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "sesija/Tiesibas.h"
#include "sesija/Vaicajumi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace {

// The form and key are plain Latin-1, but the text holds Latvian letters in UTF-8 and would be
// garbled if read like the other two.
QString piTl(const char* forma, const char* atslega, const char* teksts) {
    return TranslateLine(QString::fromLatin1(forma), QString::fromLatin1(atslega), QString::fromUtf8(teksts));
}

// Counted in bytes, as lines are cut before decoding. Windows-1257 uses one byte per character, so
// a cut cannot split a letter.
constexpr qsizetype kBarGabals = 249;

} // namespace

// Gives either all the parsed lines or an exception naming the file and line. An unfinished last
// line is no error: the lines read stay in the result and Bridinajums carries the warning.
ParvBarFails ParvLasitBar(const QByteArray& baiti, const QString& fails) {
    const QString vards = QFileInfo(fails).fileName();
    ParvBarFails r;
    QStringDecoder cp1257("windows-1257");
    const int nepabeigta = LasitSkeneraRindas(baiti, fails, [&](const SkeneraRinda& rinda) {
        const QByteArray& bez = rinda.teksts;
        const core::OuterPlace vieta{vards, rinda.rinda};
        // a line longer than 249 characters is read in pieces of 249, each taken as a line
        for (qsizetype i = 0; i < qMax<qsizetype>(1, bez.size()); i += kBarGabals) {
            // The last piece takes its bytes from `baiti` through to the end, so whatever follows
            // the text there, such as the line end, stays with it. A 300-byte line gives pieces of
            // 249 and 51 bytes. An empty line still makes one pass and is dropped by the blank
            // check below.
            const bool pedeja = i + kBarGabals >= bez.size();
            ParvBarRinda x;
            x.Rinda = rinda.rinda;
            x.Baiti = pedeja ? rinda.baiti.mid(i) : bez.mid(i, kBarGabals);
            x.Teksts = cp1257.decode(bez.mid(i, kBarGabals));
            if (x.Teksts.trimmed().isEmpty()) continue;
            // An A or B as the seventh character means one more field stands before the article.
            // "000001,ART1,5" gives p = 0, article field 1 and quantity field 2;
            // "000001A,X,ART1,5" gives p = 1 and fields 2 and 3.
            const int p =
                x.Teksts.size() >= 7 && (x.Teksts[6] == QLatin1Char('A') || x.Teksts[6] == QLatin1Char('B'));
            const QStringList lauki = x.Teksts.split(QLatin1Char(','));
            // value() returns an empty string for a field that is not there, so a line that is too
            // short ends in the article error below.
            x.Artikuls = lauki.value(p + 1).trimmed();
            if (x.Artikuls.isEmpty())
                throw core::Error(core::outerLineMessage(vieta, QStringLiteral("nav preces artikula")));
            // Guards the lauki[p + 2] below, which has no such fallback: with p = 0 a line needs
            // at least three fields.
            if (lauki.size() <= p + 2)
                throw core::Error(core::outerLineMessage(vieta, QStringLiteral("nav daudzuma")));
            x.Daudzums = core::outerNumber(lauki[p + 2], vieta, QStringLiteral("daudzums"),
                                           core::OuterNumber::Quantity, core::kPointOrCommaFormat);
            r.Rindas.push_back(x);
        }
    });
    if (nepabeigta) r.Bridinajums = SkeneraNepabeigtaRinda(fails, nepabeigta, int(r.Rindas.size()));
    return r;
}

ParvBarFails ParvLasitBarFailu(const QString& fails) {
    const QByteArray baiti =
        core::readOuterFile(fails, core::OuterFile::Scanner,
                            piTl("o_parpav", "NoMirdex1Click2", "Nevarēju atvērt MIRDEX.BAR failu !!!") +
                                QLatin1Char(' ') + QFileInfo(fails).fileName());
    return ParvLasitBar(baiti, fails);
}

// Returns the goods key, or 0 when no card matches. When several cards share an article, one of
// them is taken and the queries set no order among them.
int ParvAtrastBarPreci(TMainFormDati& sesija, const QString& artikuls) {
    // the seven article columns through their indexes; the further articles' text, which only a read of
    // every goods card can search, only for an article none of them holds (a record a card otherwise)
    db::Query q(GalvenaisSavienojums(sesija),
                QStringLiteral(
                    "SELECT FIRST 1 ISN FROM N_KLPREC WHERE ARTIKULS = :A25 OR ARTIKULS2 = :A25 OR ARTIKULS3 "
                    "= :A25 OR ARTIKULS4 = :A25 OR ARTIKULS5 = :A25 OR ARTIKULS6 = :A25 OR ARTIKULS7 = "
                    ":A50"));
    q.setParam(u"A25", artikuls.left(25)).setParam(u"A50", artikuls.left(50));
    q.open();
    if (!q.eof()) return q.field(0).asInt();
    // CONTAINING ignores case and matches anywhere in the text, so it is wider than the equality
    // above; an exact match in the seven columns has to win first.
    db::Query n(GalvenaisSavienojums(sesija),
                QStringLiteral("SELECT FIRST 1 ISN FROM N_KLPREC WHERE ARTIKULI_N CONTAINING :A50"));
    n.setParam(u"A50", artikuls.left(50));
    n.open();
    return n.eof() ? 0 : n.field(0).asInt();
}

// Refusals, file errors and failed line saves come back as text in Zinojums instead of an
// exception, along with the counts of lines saved and not found.
ParvBarIznakums ParvImportetBar(TMainFormDati& sesija, const ParvRindasGalva& g, const QString& lietotajs,
                                const QString& fails) {
    ParvBarIznakums iz;
    if (g.Isn == 0) {
        iz.Zinojums = piTl("Parcenosana", "InsertInParcenosana3", "Sākumā jāizveido dokumena galva !!!");
        return iz;
    }
    // The returned reason serves just as a yes or no. Blokets picks the wording, and any other
    // reason is reported as a blocked date.
    if (const QString a = ParvRindasDzestNedrikst(sesija, g); !a.isEmpty()) {
        // the same checks as line entry, with the import's own words
        iz.Zinojums =
            g.Blokets
                ? piTl("o_parpav", "NoMirdex1Click1", "Pavadzīme ir bloķēta, datus ievadīt nedrīkst !!!")
                : piTl("o_parpav", "ParvNoSaraksta1", "Datums ir bloķēts, datus ievadīt nedrīkst !!!");
        return iz;
    }
    ParvBarFails bar;
    try {
        bar = ParvLasitBarFailu(fails);
    } catch (const core::Error& e) {
        iz.Zinojums = e.message();
        return iz;
    }
    // A file holding nothing but an unfinished line goes on, so that its warning is shown at the
    // end.
    if (bar.Rindas.empty() && bar.Bridinajums.isEmpty()) {
        iz.Zinojums = QStringLiteral("Failā %1 nav nevienas rindas: nekas nav ielasīts.")
                          .arg(QFileInfo(fails).fileName());
        return iz;
    }
    // Raw bytes, not decoded text, so the side file keeps the encoding and layout of the scanner
    // file.
    QByteArray neatrastas;
    for (const ParvBarRinda& x : bar.Rindas) {
        const int prece = ParvAtrastBarPreci(sesija, x.Artikuls);
        if (prece == 0) {
            neatrastas += x.Baiti;
            continue;
        }
        db::Query p(GalvenaisSavienojums(sesija),
                    QStringLiteral("SELECT NODOKLIS, PARDCENA1 FROM N_KLPREC WHERE ISN = :P"));
        p.setParam(u"P", prece);
        p.open();
        ParvRinda r;
        r.Prece = prece;
        r.Daudzums = x.Daudzums;
        r.Nodoklis = p.field(0).asDouble();
        // The card's price includes tax and the line's does not: 12.10 at 21 % becomes 12.10 /
        // 1.21 = 10.00.
        r.PardCena = p.field(1).asDouble() / (1 + r.Nodoklis / 100);
        p.close();
        r.Sertifikats = PieskirtSertifikatu(sesija, prece, g.NodalaNo, g.Nelegaliz, 0, false);
        try {
            ParvSaglabatRindu(sesija, r, g, lietotajs);
            ++iz.Ievietotas;
        } catch (const core::Error& e) {
            iz.Zinojums =
                piTl("o_parpav", "NoMirdex1Click3", "Problēmas ar saglabāšanu !!!") +
                QStringLiteral("\nFailā %1 %2. rindā: ").arg(QFileInfo(fails).fileName()).arg(x.Rinda) +
                e.message() +
                QStringLiteral("\nIelasītas %1 rindas līdz tai; pārējās nav ielasītas.").arg(iz.Ievietotas);
            // Otherwise the warning would overwrite the save error just composed, as it is
            // assigned to Zinojums after the loop.
            bar.Bridinajums.clear();
            break;
        }
    }
    if (!bar.Bridinajums.isEmpty()) iz.Zinojums = bar.Bridinajums;
    // Reached after a stopped import too, so the unknown lines met before the failure are kept.
    // They are appended beside the imported file, after those of earlier imports.
    if (!neatrastas.isEmpty()) {
        QFile n(QFileInfo(fails).dir().filePath(QStringLiteral("NEIEGAJA.BAR")));
        if (n.open(QIODevice::Append)) n.write(neatrastas);
        // A last line without a line end counts as well: "a\nb" gives 1 + 1 = 2 and "a\nb\n" gives
        // 2 + 0 = 2.
        iz.Neatrastas = int(neatrastas.count('\n') + (neatrastas.endsWith('\n') ? 0 : 1));
    }
    return iz;
}

ParvXlsxIznakums ParvImportetXlsx(TMainFormDati& sesija, const Lietotajs& l,
                                  const std::vector<PavXlsxGalva>& galvas) {
    ParvXlsxIznakums iz;
    db::Connection& c = GalvenaisSavienojums(sesija);
    const bool drikstVeidotPreces = IrTiesibas(sesija, QStringLiteral("00"), 2);
    // The check runs inside the loop, so a second header with the same date and number in one
    // workbook meets the transfer just written and is passed over too.
    for (const PavXlsxGalva& h : galvas) {
        // a transfer of the same date and number is there already: the row and its lines are passed over
        if (db::scalar<int>(
                c, QStringLiteral("SELECT COUNT(*) FROM O_PARPAV WHERE DATUMS = :D AND NR_PAVADZ = :NR"),
                {{"D", QDateTime(h.datums, QTime(0, 0))}, {"NR", h.numurs.left(15)}}, 0) > 0)
            continue;
        // goods not found are created only for a user who may create goods; the others are listed
        std::vector<const PavXlsxRinda*> rindas;
        // This lookup merely decides whether a line may go in; the key it finds is not passed on.
        // A header whose lines are all refused is still written, without lines. The pointers
        // collected stay valid because `galvas` is constant and outlives them.
        for (const PavXlsxRinda& r : h.rindas) {
            const rakstitaji::RindasPrece p =
                r.artikuls2.isEmpty() ? rakstitaji::PrecePecTeksta(c, r.artikuls, 1)
                                      : rakstitaji::PrecePecDiviemArtikuliem(c, r.artikuls, r.artikuls2, 1);
            if (p.ISN == 0 && !drikstVeidotPreces) {
                iz.Atteiktas << QStringLiteral("%1 %2: prece nav atrasta").arg(h.numurs, r.artikuls);
                continue;
            }
            rindas.push_back(&r);
        }
        // each transfer whole: its header and lines in one unit
        rakstitaji::SaglabatAtkartojot(c, [&] {
            // The writer is created inside the unit and Ievietotas grows after it, so a run that
            // ends in an exception leaves nothing behind for another one.
            TO_parpavTable w(c, l);
            w.DATUMS = h.datums;
            w.NR_PAVADZ = h.numurs;
            w.ISNODALANO = w.ISNODALAUZ = 1;
            w.OperacijuPiezimes = QStringLiteral("NO PAVADZIMES.XLSX");
            w.O_PARPAVInsert();
            if (w.ISPARVPAV <= 0)
                throw core::Error(QStringLiteral("Neizdevās izveidot pārvietošanas pavadzīmi !!!"));
            for (const PavXlsxRinda* r : rindas) {
                // One writer serves all the lines, so the goods key is cleared each time and the
                // line is identified by its own article texts.
                w.ISPRECE = 0;
                w.ARTIKULS = r->artikuls.left(25);
                w.ARTIKULS2 = r->artikuls2;
                w.GNOS = r->nosaukums;
                w.NODOKLIS = r->nodoklis.value_or(0);
                w.MERVIENIBA = r->mervieniba;
                w.CENA = r->iepCena;
                w.DAUDZUMS = r->daudzums;
                w.PARD_CENA = r->pardCena;
                w.KustetAtlikumu = false;
                w.O_PARPRCInsert();
            }
            w.Saglabat();
        });
        ++iz.Ievietotas;
    }
    return iz;
}
