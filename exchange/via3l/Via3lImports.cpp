/*
 * Turns the operator's file of shipped sales lines into corrections of the waybill it names.
 * Via3lLasitFailu works without the database: it finds the header and the line elements by
 * searching text, and has the numbers converted before it returns. Via3lImportetPavadzimi takes
 * that result, looks the waybill up by series, number and buyer's code, and compares the file's
 * nth line with the waybill's nth row. Rows that differ are updated directly and their stock is
 * moved here, while lines past the last row go through the sales-line writer. The log rows follow
 * on the second connection, after the save is committed.
 */
#include "exchange/via3l/Via3lImports.h"
#include "common/data/RakstitajuTiesibas.h"

#include "common/data/DarbaSledzene.h"
#include "common/data/Operacijas.h"
#include "common/data/Proceduras.h"
#include "common/data/Vaicajumi.h"
#include "common/helpers/TekstaFails.h"
#include "common/helpers/Teksti.h"
#include "common/helpers/XmlRindas.h"
#include "common/rakstitaji/RakstitajuPamats.h"
#include "common/rakstitaji/RakstitajuPreces.h"
#include "common/rakstitaji/TO_prcoutTable.h"
#include "common/stock/Atlikumi.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/OuterValues.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"

#include <array>
#include <optional>
#include <tuple>
#include <vector>

namespace {

// A waybill row as it stood before the import. The rows are read once, ahead of the retried save,
// so a repeated attempt compares with the same values. The old goods and quantity are kept because
// they are what goes back to stock when the row changes.
struct VecaRinda {
    int isn, prece;
    QString artikuls, sertifikats;
    double daudzums, cena, piecenoj;
};

// A number with the workstation's decimal separator, as the export writes them, within its kind.
double Via3lSkaitlis(const QString& teksts, const core::OuterPlace& kur, const char* lauks,
                     core::OuterNumber veids) {
    return core::outerNumber(teksts, kur, QString::fromLatin1(lauks), veids,
                             core::OuterNumberFormat{core::decimalSeparator(), false});
}

// The text after `tags` on the line up to the next "</"; none without the closing mark.
QString pecTaga(const QString& rinda, qsizetype i, const QString& tags) {
    // The closing mark has to stand on the same line. For "<Qty>5</Qty>" found at 0 the text
    // starts at 5, "</" is found at 6, and "5" is returned.
    const qsizetype no = i + tags.size();
    const qsizetype lidz = rinda.indexOf(QLatin1String("</"), no);
    return lidz < 0 ? QString() : rinda.mid(no, lidz - no);
}

} // namespace

std::pair<QString, QString> Via3lSadalitId(const QString& id) {
    // The last character is left out of the search, so a hyphen there cannot split the id:
    // "AB-12-" gives series "AB" and number "12-". Without another hyphen, or with an empty id,
    // the whole text is the number.
    const qsizetype i = id.left(id.size() - 1).lastIndexOf(u'-');
    if (i < 0) return {QString(), id};
    return {id.left(i), id.mid(i + 1)};
}

Via3lFails Via3lLasitFailu(const QByteArray& baiti, const QString& vards) {
    Via3lFails f;
    const QString formats = QStringLiteral("VIA3L TPLSalesInvoiceData");
    const QString teksts = AtkodetTekstaFailu(baiti);
    // The split runs before the root is looked for, so a line it refuses stops the reading of a
    // file of another kind too.
    const QList<QByteArray> rindas = core::outerLines(teksts.toUtf8(), {vards, 0});
    // The tag is searched without its ">", so a root that carries attributes is found as well.
    f.irDati = teksts.contains(QLatin1String("<TPLSalesInvoiceData"));
    if (!f.irDati) return f;
    // the header: the text between its first start tag and the end tag after it
    const qsizetype sakums = teksts.indexOf(QStringLiteral("<TPLSalesInvoiceSpec>"));
    if (sakums < 0) return f;
    f.irGalva = true;
    qsizetype beigas = teksts.indexOf(QStringLiteral("</TPLSalesInvoiceSpec>"), sakums);
    // A header without its end tag reaches to the end of the text. Otherwise the cut keeps the two
    // header values from being picked up from a later part of the file.
    if (beigas < 0) beigas = teksts.size();
    const QString galva = teksts.mid(sakums, beigas - sakums);
    std::tie(f.serija, f.numurs) =
        Via3lSadalitId(XMLElementaVertiba(galva, QStringLiteral("OriginalInvoiceId"), 1));
    f.klients = XMLElementaVertiba(galva, QStringLiteral("CustAccount"), 1);

    // One walk over the lines: a line element opens at a line holding its start tag and closes at the
    // next holding its end tag; each child is the first line between them holding the child's tag.
    const QString sak = QStringLiteral("<TPLSalesInvoiceLine>"),
                  beig = QStringLiteral("</TPLSalesInvoiceLine>");
    // The order is the index aizvert reads by: b[0] is the article, b[1] the quantity, up to b[4]
    // for the certificate. A change here has to be made there and in the array's size too.
    static const char* const kBerni[] = {"ItemId", "Qty", "SalesPrice", "LinePercent", "ExciseFrom"};
    struct Berns {
        QString vertiba;
        int rinda = 0;
        bool ir = false;
    };
    // Holds a value while the walk is inside a line element and is empty between elements, so it
    // serves as the walk's state as well as its buffer.
    std::optional<std::array<Berns, 5>> atverts;
    int atvertsRinda = 0;
    bool beigasRindam = false;
    const auto aizvert = [&] {
        if (!atverts) return;
        const std::array<Berns, 5> b = *atverts;
        // Emptied before the early returns below, so that a line without an article does not look
        // like an unclosed element to the check after the walk.
        atverts.reset();
        if (beigasRindam) return;
        Via3lRinda r;
        r.rinda = atvertsRinda;
        r.artikuls = b[0].vertiba;
        // A missing ItemId and an empty one read the same here. Either ends the walk, and the
        // lines after it are not taken.
        if (r.artikuls.isEmpty()) {
            beigasRindam = true;
            return;
        }
        // A wrong value is reported at its child's own line; a child that was not found has none,
        // so the line element's start is named instead.
        const auto vieta = [&](const Berns& x) {
            return core::OuterPlace{vards, x.ir ? x.rinda : atvertsRinda};
        };
        r.daudzums = Via3lSkaitlis(b[1].vertiba, vieta(b[1]), "Qty", core::OuterNumber::Quantity);
        r.cena = Via3lSkaitlis(b[2].vertiba, vieta(b[2]), "SalesPrice", core::OuterNumber::Price);
        // The file gives the discount as a positive percent and the row keeps it negated: 5
        // becomes -5, which is also the form the comparison with PIECENOJ needs.
        r.piecenoj = -Via3lSkaitlis(b[3].vertiba, vieta(b[3]), "LinePercent", core::OuterNumber::Percent);
        r.sertifikats = b[4].vertiba;
        f.rindas.push_back(r);
    };
    for (qsizetype i = 0; i < rindas.size() && !beigasRindam; ++i) {
        const QString rinda = QString::fromUtf8(rindas[i]);
        const int nr = int(i) + 1;
        // Tested before the tags are looked for, on lines outside the line elements too. A control
        // character other than a tab refuses the file with the number of its line.
        for (const QChar ch : rinda)
            if (ch.unicode() < 0x20 && ch != u'\t')
                throw core::Error(core::outerFormatMessage({vards, nr}, formats));
        if (!atverts) {
            if (rinda.contains(sak)) {
                atverts.emplace();
                atvertsRinda = nr;
            } else {
                continue;
            }
        }
        // The end tag is tested before the children, so a child has to stand on a line above the
        // one that closes the element.
        if (rinda.contains(beig)) {
            aizvert();
            continue;
        }
        for (size_t k = 0; k < std::size(kBerni); ++k) {
            Berns& b = (*atverts)[k];
            // The first occurrence of a child within the element counts and later ones are passed
            // over.
            if (b.ir) continue;
            const QString tags = QStringLiteral("<%1>").arg(QLatin1String(kBerni[k]));
            const qsizetype poz = rinda.indexOf(tags);
            if (poz < 0) continue;
            // The child is marked as found even when its closing mark is missing and the text is
            // empty, so an error about it names this line.
            b = {pecTaga(rinda, poz, tags), nr, true};
        }
    }
    // a line element the file ends in, or no end of its root: the file was cut there
    if (atverts && !beigasRindam) throw core::Error(core::outerFormatMessage({vards, atvertsRinda}, formats));
    // Tested on the whole text, because a walk stopped by a line without an article has not come
    // to the root's end. The line number given is at least 1.
    if (!teksts.contains(QLatin1String("</TPLSalesInvoiceData>")))
        throw core::Error(
            core::outerFormatMessage({vards, int(std::max<qsizetype>(rindas.size(), 1))}, formats));
    return f;
}

Via3lImportaRezultats Via3lImportetPavadzimi(db::Connection& c, db::Connection& zurnals, const Lietotajs& l,
                                             const Via3lFails& fails, const QDate& sodien) {
    // it brings sales waybills to what was delivered: the right its window's command asks
    PrasitTiesibas(l, RakstitajaVeids::Izrakstisana, Darbiba::Labot);
    Via3lImportaRezultats r;
    if (!fails.irGalva) return r;
    // one workstation at a time compares a waybill with its shipped file: two on one file would both
    // add its extra lines to the waybill. The window's run holds the same lock, and this shares its hold
    DarbaSledzene slegs(c, l.LietotajaVards, QStringLiteral("VIA3L_PAVADZIMES"),
                        QStringLiteral("VIA3L faktisko pavadzīmju imports"));
    // Set before the waybill is looked up: a file whose waybill is not found still counts as
    // accepted and carries its message in zinojums.
    r.pienemts = true;
    const QString& serija = fails.serija;
    const QString& numurs = fails.numurs;
    const QString& klients = fails.klients;

    // Series, number and buyer's code must agree together; the same number under another series or
    // buyer is not matched.
    db::Query h(
        c, QStringLiteral(
               "SELECT FIRST 1 H.ISN, H.ISNODALA, H.NELEGALIZ FROM O_PAVOUT H JOIN N_KLIENT K ON K.ISN = "
               "H.ISKLIENT WHERE H.PZ_SERIJA = :S AND H.NR_PAVADZ = :N AND K.IDKODS = :K"));
    h.setParam(u"S", serija);
    h.setParam(u"N", numurs);
    h.setParam(u"K", klients);
    h.open();
    if (h.eof()) {
        r.zinojums = QStringLiteral("Pavadzīme ") + numurs + QStringLiteral(" klienta kodam ") + klients +
                     QStringLiteral(" nav atrasta !!!");
        return r;
    }
    const int pavadzime = h.field(0).asInt(), nodala = h.field(1).asInt();
    const QString nelegaliz = h.field(2).asString();
    h.close();

    std::vector<VecaRinda> vecas;
    {
        // The order by ISN decides which row meets which line of the file. The outer joins keep
        // rows without goods or certificate, since a dropped row would shift the ones after it
        // against the file.
        db::Query q(c, QStringLiteral(
                           "SELECT L.ISN, L.ISPRECE, P.ARTIKULS, S.GNOS, L.DAUDZUMS, L.CENA, L.PIECENOJ FROM "
                           "O_PRCOUT L LEFT JOIN N_KLPREC P ON P.ISN = L.ISPRECE LEFT JOIN N_SERTIF S ON "
                           "S.ISN = L.ISSERTIF WHERE L.ISPAVOUT = :H ORDER BY L.ISN"));
        q.setParam(u"H", pavadzime);
        for (q.open(); !q.eof(); q.next())
            vecas.push_back({q.field(0).asInt(), q.field(1).asInt(), q.field(2).asString(),
                             q.field(3).asString(), q.field(4).asDouble(), q.field(5).asDouble(),
                             q.field(6).asDouble()});
    }

    // The waybill's changes are one unit, undone whole and written again when another workstation holds
    // a stock row of it: what an attempt counted is set back before the next.
    std::vector<int> mainitas;
    rakstitaji::AtkartotPecKonflikta(c, [&] {
        r.pievienotas = 0;
        r.mainitas = 0;
        mainitas.clear();
        db::SaveScope save(c);
        db::Transaction& tr = save.transaction();
        // Made anew in each attempt, so that nothing set on the writer during an undone attempt
        // reaches the next.
        TO_prcoutTable rakstitajs(c, l);
        for (int n = 1; n <= int(fails.rindas.size()); ++n) {
            const Via3lRinda& fr = fails.rindas[size_t(n - 1)];
            const QString& artikuls = fr.artikuls;
            const double daudzums = fr.daudzums;
            const double cena = fr.cena;
            const double piecenoj = fr.piecenoj;
            const QString& sertifikats = fr.sertifikats;
            if (n > int(vecas.size())) {
                rakstitajs.ISPAVOUT = pavadzime;
                rakstitajs.ISNODALA = nodala;
                rakstitajs.ARTIKULS = artikuls;
                rakstitajs.DAUDZUMS = daudzums;
                rakstitajs.CENA = cena;
                rakstitajs.ATLAIDE = piecenoj;
                rakstitajs.KustetAtlikumu = true;
                rakstitajs.OperacijuPiezimes = QStringLiteral("VIA3L ievietots no FTP");
                rakstitajs.O_PRCOUTInsert();
                // The throw leaves the save uncommitted, so the lines already changed for this
                // file are undone with it.
                if (rakstitajs.RindasISN == 0)
                    throw core::Error(
                        QStringLiteral("Neizdevās pievienot rindu %1 (%2)").arg(n).arg(artikuls));
                ++r.pievienotas;
                continue;
            }
            const VecaRinda& v = vecas[size_t(n - 1)];
            // The numbers are compared exactly. A row equal in the five values is not written,
            // moves no stock and leaves no log row.
            if (v.artikuls == artikuls && v.daudzums == daudzums && v.cena == cena &&
                v.piecenoj == piecenoj && v.sertifikats == sertifikats)
                continue;
            // the goods found, or made, as the sales-line writer finds them for an added line
            rakstitaji::RindasPrece p = rakstitaji::PrecePecArtikuliem(c, artikuls, QString(), false);
            if (p.ISN == 0)
                p = rakstitaji::IevietotPreci(
                    c, l, rakstitaji::JaunaPreceNo(artikuls, QString(), artikuls, 0, QString()));
            const int sert = SertifikatsAtrastVaiIevietot(c, l, RakstitajaVeids::Izrakstisana, Darbiba::Labot,
                                                          sertifikats, QDate(3000, 12, 31));
            db::Query u(
                c,
                QStringLiteral(
                    "UPDATE O_PRCOUT SET ISPRECE = :P, DAUDZUMS = :Q, CENA = :C, PIECENOJ = :D, ISSERTIF = "
                    ":S WHERE ISN = :ISN"),
                &tr);
            u.setParam(u"P", p.ISN);
            u.setParam(u"Q", daudzums);
            u.setParam(u"C", cena);
            u.setParam(u"D", piecenoj);
            u.setParam(u"S", sert);
            u.setParam(u"ISN", v.isn);
            u.exec();
            // The old quantity goes back to the old goods, then the new one is taken from the new
            // goods. From 10 to 8 of the same goods that is +10 and -8, so 2 return to stock; the
            // same pair also covers a changed article.
            ZovadeKustibaProc(c, v.prece, nodala, 1, v.daudzums, nelegaliz, sodien);
            ZovadeKustibaProc(c, p.ISN, nodala, 1, -daudzums, nelegaliz, sodien);
            mainitas.push_back(v.isn);
            ++r.mainitas;
        }
        rakstitajs.Saglabat();
        // The updates above went past the writer, so the totals are brought up here, within the
        // same save as the rows.
        if (r.mainitas > 0) UpdIzrakstPavSum(c, pavadzime);
        save.commit();
    });
    // One log row for each changed line, all with the waybill's key. A refused file does not get
    // here, because its exception leaves the function first.
    for (size_t i = 0; i < mainitas.size(); ++i)
        InsertOperacija(zurnals, l.LietotajaVards, QStringLiteral("L"), numurs, QStringLiteral("O_PRCOUT"),
                        sodien, pavadzime,
                        QStringLiteral("VIA3L korekcija no FTP, iIspavout=") + QString::number(pavadzime));
    return r;
}
