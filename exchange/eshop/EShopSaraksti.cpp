/*
 * Writes the web shop's lists as XML, each file as a list of text lines handed to the caller's
 * callbacks rather than stored here. SarakstuFaili opens one snapshot transaction and passes it to
 * a writer object, which sends the short lists through one common routine and the goods through
 * its own block-by-block loop. ParolesUzHash has to be committed before that snapshot starts,
 * since the client list sends a password only in its hashed form. AtkodetUtf8 repairs descriptions
 * that hold UTF-8 bytes stored as single characters.
 */
#include "exchange/eshop/EShopSaraksti.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/helpers/Kodi.h"
#include "common/helpers/Teksti.h"
#include "exchange/eshop/EShopAtlikumi.h"
#include "exchange/eshop/EShopFtp.h"
#include "platform/core/CodePage.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Condition.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/ui/Busy.h"
#include <QHash>
#include <QStringDecoder>
#include <vector>

namespace {

QString tabi(int n) {
    return QString(n, QLatin1Char('\t'));
}

// A value as the field's text: numbers in the general form with the workstation's separator, dates
// as the short date (with the time when there is one), NULL as nothing.
QString teksts(const db::Value& v) {
    // Doubles are taken out first so that they get the shortest form, with no run of trailing
    // decimals; whatever else the column holds takes the value's own text form.
    if (v.isDouble()) return core::shortestText(v.toDouble());
    return v.toString();
}

// The text goes out unescaped, so in the lists below this reader serves keys, numbers and dates,
// while its escaping partner is there for names and other free text.
QString t(const db::Query& q, int i) {
    return teksts(q.field(i).value());
}

QString a(const db::Query& q, int i) {
    return XMLAizsargat(t(q, i));
}

// <tag>value</tag> at `n` tabs.
QString el(int n, const QString& tags, const QString& v) {
    // The value is put in as it comes, without escaping: a caller with free text has to pass it
    // through XMLAizsargat first, and a caller whose text is already escaped must not do it twice.
    return tabi(n) + QLatin1Char('<') + tags + QLatin1Char('>') + v + QStringLiteral("</") + tags + QLatin1Char('>');
}

// The root's opening line carries the moment of writing. With atstarpe set a blank stands between
// the closing quote and the bracket, a difference in bytes only, as XML reads both forms alike.
QString sakne(const QDateTime& tagad, const char* vards, bool atstarpe) {
    return QLatin1Char('<') + QLatin1String(vards) + QStringLiteral(" date='") + DatumsLaiks(tagad) +
           (atstarpe ? QStringLiteral("' >") : QStringLiteral("'>"));
}

// One list of the common form: the declaration, the root line, the rows' lines and the root's end.
struct Saraksts {
    // File name. This and the root tag are turned into text as Latin-1, while the two messages and
    // the status label are read as UTF-8, so Latvian letters may stand in those three but not in
    // these two.
    const char* vards;
    // Shown before the first row is read.
    const char* pirms;
    // Travels with the finished file, so the receiver can show it once the file has been dealt
    // with.
    const char* pec;
    // Root element's bare name, used for both the opening and the closing line, which keeps the
    // two equal.
    const char* sakne;
    // Start of the status text; the row number and the total follow it directly, so the label
    // brings its own trailing blank, as in "Klienti 3/120".
    const char* etikete;
    bool atstarpe;
};

// Holds what the lists share: connection, transaction, settings, callbacks and progress. All of
// them are kept as references, so the object must not outlive the arguments it was built from;
// SarakstuFaili keeps it as a local next to its transaction for that reason.
class Rakstitajs {
public:
    Rakstitajs(db::Connection& c, db::Transaction& tr, const SarakstuIestatijumi& i, const SarakstuSaites& s,
               ui::IProgress& g)
        : m_c(c), m_tr(tr), m_i(i), m_s(s), m_g(g) {}

    // Expects a query that is already open. The lines are gathered in memory and handed over only
    // after the root's end has been added, so an exception in the middle of the rows leaves the
    // receiver without this file instead of with half of one.
    void saraksts(const Saraksts& d, db::Query& q, const std::function<void(const db::Query&, QStringList&)>& mezgls) {
        if (m_s.sakums) m_s.sakums(QString::fromUtf8(d.pirms));
        SarakstaFails f{QLatin1String(d.vards), QString::fromUtf8(d.pec), {}};
        f.rindas << XmlGalva(m_i.utf8) << sakne(laiks(), d.sakne, d.atstarpe);
        // Fetching all rows moves through the result, hence the return to the first row before the
        // loop. An empty result skips the loop and still gives a file with the declaration, the
        // root line and the root's end.
        const int skaits = q.fetchAll(); // the count first, as the status line shows it
        q.first();
        int n = 0;
        for (; !q.eof(); q.next()) {
            if (m_s.statuss)
                m_s.statuss(QString::fromUtf8(d.etikete) + QString::number(++n) + QLatin1Char('/') +
                            QString::number(skaits));
            m_g.check();
            mezgls(q, f.rindas);
        }
        f.rindas << QStringLiteral("</") + QLatin1String(d.sakne) + QLatin1Char('>');
        nodot(f);
    }
    // For lists whose SQL needs no parameters: opens the query inside the shared transaction, so
    // its rows belong to the same snapshot as the other lists, then goes on through the overload
    // above.
    void saraksts(const Saraksts& d, const char* sql,
                  const std::function<void(const db::Query&, QStringList&)>& mezgls) {
        db::Query q(m_c, QLatin1String(sql), &m_tr);
        q.open();
        saraksts(d, q, mezgls);
    }
    void nodot(SarakstaFails& f) {
        if (m_s.fails) m_s.fails(f);
    }
    // Asked anew for each file's root line, so files of one run can carry different moments. A
    // caller that needs one fixed moment, or a repeatable result, supplies it through tagad.
    QDateTime laiks() const { return m_s.tagad ? m_s.tagad() : QDateTime::currentDateTime(); }

    void preces();

    db::Connection& m_c;
    db::Transaction& m_tr;
    const SarakstuIestatijumi& m_i;
    // Each callback may be left unset and is tested before it is called; without fails the lists
    // are still read and built, but go nowhere.
    const SarakstuSaites& m_s;
    ui::IProgress& m_g;
};

// The language block of the lists that have a Latvian name alone. The Estonian and Lithuanian
// elements are written empty rather than left out, so the block has the same shape in each node.
// The name must arrive escaped.
void valoda(QStringList& r, const QString& lat) {
    r << tabi(2) + QStringLiteral("<language>") << el(3, QStringLiteral("lat"), lat)
      << tabi(3) + QStringLiteral("<est></est>") << tabi(3) + QStringLiteral("<lit></lit>")
      << tabi(2) + QStringLiteral("</language>");
}

// The columns of the goods list, in the order the lines take them.
enum Prece {
    // The values are positions in the SELECT that preces builds, so a column added or moved there
    // has to be added or moved here at the same place. Counted from 0, the sixteen prices take 10
    // to 25, the seven article codes 26 to 32, and the comment follows at 33.
    pISN, pGRUPA, pPAP1, pPAP2, pPAP3, pGNOS, pGNOS2, pGNOS3, pGNOS4, pGNOSRUS,
    pCENA1, // to pCENA1 + 15
    pART1 = pCENA1 + 16, // to pART1 + 6
    pKOMENTARS = pART1 + 7, pCOM, pCOM2, pCOM3, pCOM4, pCOMRUS, pWEBFLAG2, pSALE, pSALEDAT, pNEW, pNEWDAT,
    // pBILDES is 52, the first of ten has-a-picture flags at 52 to 61. Those columns are in the
    // SELECT only when pictures are switched on, so these positions may be read only under the
    // same setting.
    pVALSTS, pLITRAZA, pBRUTO, pNETTO, pMERVUZL, pMERV, pSKKASTE, pPVNREV, pBILDES
};

// Column names in picture order. The flags in the goods query and the fields of the picture query
// both follow this array, so one index means the same picture in both.
const char* const kBildes[] = {"BILDE", "BILDE2", "BILDE3", "BILDE4", "BILDE5",
                               "BILDE6", "BILDE7", "BILDE8", "BILDE9", "BILDE10"};

// The prefix given out differs from the column name by an underscore: index 0 gives BILDE, index 1
// gives BILDE_2 and index 9 gives BILDE_10.
QString bildesPrefikss(int k) {
    return k == 0 ? QStringLiteral("BILDE") : QStringLiteral("BILDE_") + QString::number(k + 1);
}

// One attribute of a goods item: its name and up to five values, kept in column order because the
// position becomes part of the tag.
struct Atributs {
    QString vards;
    QString vertibas[5];
};

// Reads the goods in blocks by ascending ISN and writes them into one or more catalog files. Only
// the current block, its attributes and the current file's lines are held at a time, so memory
// does not grow with the whole goods table. Three queries take part: the block itself, the
// attributes of the block's key range, and the pictures of a single item.
void Rakstitajs::preces() {
    if (m_s.sakums) m_s.sakums(QStringLiteral("Sagatavoju preču sarakstu..."));
    QString kolonnas = QStringLiteral(
        "N_KLPREC.ISN, N_KLPREC.ISPRGRUPA, N_KLPREC.ISPAPILDGRUP1, N_KLPREC.ISPAPILDGRUP2, N_KLPREC.ISPAPILDGRUP3, "
        "N_KLPREC.GNOS, N_KLPREC.GNOS2, N_KLPREC.GNOS3, N_KLPREC.GNOS4, N_KLPREC.GNOS_RUS");
    for (int k = 1; k <= 16; ++k)
        kolonnas += QStringLiteral(", N_KLPREC.PARDCENA") + QString::number(k);
    kolonnas += QStringLiteral(", N_KLPREC.ARTIKULS");
    for (int k = 2; k <= 7; ++k)
        kolonnas += QStringLiteral(", N_KLPREC.ARTIKULS") + QString::number(k);
    kolonnas += QStringLiteral(
        ", N_KLPREC.KOMENTARS, N_KLPREC.WWW_COMENT, N_KLPREC.WWW_COMENT2, N_KLPREC.WWW_COMENT3, "
        "N_KLPREC.WWW_COMENT4, N_KLPREC.WWW_COMENT_RUS, N_KLPREC.WEBFLAG2, N_KLPREC.WEB_SALE, "
        "N_KLPREC.WEB_SALE_DATLIDZ, N_KLPREC.WEB_NEW, N_KLPREC.WEB_NEW_DATLIDZ, N_KLPREC.VALSTS, N_KLPREC.LITRAZA, "
        "N_KLPREC.BRUTOSVARS, N_KLPREC.NETTO, N_KLPREC.MERV_UZLIME, N_KLPREC.MERVIENIBA, N_KLPREC.SKKASTE, "
        "N_KLPREC.PVN_REVERSS");
    // which pictures an item has, without reading them: the pictures are read only for the items
    // that have one
    if (m_i.atteli)
        for (const char* b : kBildes)
            kolonnas += QStringLiteral(", IIF(N_KLPREC.%1 IS NULL, 0, 1)").arg(QLatin1String(b));
    // The block size is put in as text and is at least 1. A setting of 0 would otherwise ask for
    // no rows, and the loop would end at once with an empty catalog.
    QString sql = QStringLiteral("SELECT FIRST %1 ").arg(qMax(1, m_i.bloks)) + kolonnas +
                  // the group as a condition, not a join: each block then walks the goods' key from
                  // where the last one stopped, where a join sorted every goods item again per block
                  QStringLiteral(" FROM N_KLPREC WHERE N_KLPREC.ISN > :PEC "
                                 "AND (N_KLPREC.WEB_NESUTIT = 'F' OR N_KLPREC.WEB_NESUTIT IS NULL) "
                                 "AND EXISTS (SELECT 1 FROM N_PRGRUP WHERE N_PRGRUP.ISN = N_KLPREC.ISPRGRUPA AND "
                                 "(N_PRGRUP.WEB_NESUTIT = 'F' OR N_PRGRUP.WEB_NESUTIT IS NULL))");
    // no run before (the zero date, or 01.01.1900 for a moment that cannot be read): every goods item
    // counts as changed, those without an edit date too, as nothing tells the shop ever got them
    const bool kopsZimes = m_i.tikaiMainitas && m_i.kopsPedejas.date() > QDate(1900, 1, 1);
    // The condition and its parameter hang on the same flag: NO is set in the loop only if the
    // flag put it into the SQL.
    if (kopsZimes) sql += QStringLiteral(" AND N_KLPREC.EDITDAT >= :NO");
    // The paging rests on this order: the last row must hold the block's highest ISN, since the
    // next block starts just above it. Any other order would skip goods or send them twice.
    sql += QStringLiteral(" ORDER BY N_KLPREC.ISN");
    db::Query q(m_c, sql, &m_tr);
    // One read per block instead of one per item. The second sort key fixes the order within an
    // item, and with it the numbers in the name and value tags.
    db::Query atr(m_c,
                  QStringLiteral("SELECT ISPRECE, GNOS, VERTIBA, VERTIBA2, VERTIBA3, VERTIBA4, VERTIBA5 FROM O_ATRIBUTI "
                                 "WHERE ISPRECE BETWEEN :NO AND :LIDZ ORDER BY ISPRECE, ISN"),
                  &m_tr);
    QString bsql = QStringLiteral("SELECT ");
    for (int k = 0; k < 10; ++k)
        bsql += (k ? QStringLiteral(", ") : QString()) + QLatin1String(kBildes[k]);
    db::Query bildes(m_c, bsql + QStringLiteral(" FROM N_KLPREC WHERE ISN = :ISN"), &m_tr);

    // Both settings are raised to at least 1, as they are divisors in the loop and a zero there
    // would be a division by zero.
    const int dalijums = qMax(1, m_i.precesFaila);
    const int atvienot = qMax(1, m_i.atvienotIk);
    // nr is the number of the item about to be written, counted across all files; dala is the
    // number of the current file, where 0 stands for the name without a digit.
    int nr = 1, dala = 0;
    const auto vards = [&] {
        return dala == 0 ? QStringLiteral("WWW_Zovade.XML")
                         : QStringLiteral("WWW_Zovade") + QString::number(dala) + QStringLiteral(".XML");
    };
    const auto galva = [&](QStringList& r) {
        r << XmlGalva(m_i.utf8) << QStringLiteral("<catalog full='1' date='") + DatumsLaiks(laiks()) +
                                        QStringLiteral("'>");
    };
    SarakstaFails f;
    galva(f.rindas);
    // Highest ISN sent so far. Starting at 0 means that only goods with a positive ISN are taken.
    qint64 pec = 0;
    std::vector<std::vector<db::Value>> bloks;
    QHash<qint64, std::vector<Atributs>> atributi;
    for (;;) {
        bloks.clear();
        q.close();
        q.setParam(u"PEC", pec);
        // The time of day is dropped, so goods edited at any hour on the day of the last run are
        // sent again. After a run on 17.05 at 14:03 the bound is 17.05 00:00, and an edit made at
        // 14:30 that day is not missed.
        if (kopsZimes) q.setParam(u"NO", QDateTime(m_i.kopsPedejas.date(), QTime(0, 0)));
        for (q.open(); !q.eof(); q.next())
            bloks.push_back(q.rowValues());
        // Reached with no rows when there is nothing to send, or when the goods filled the earlier
        // blocks exactly: 1000 goods in blocks of 500 need a third read to find the end.
        if (bloks.empty()) break;
        pec = bloks.back()[pISN].toInt64();
        atributi.clear();
        atr.close();
        // The range runs from the block's first to its last ISN, so it can also bring attributes
        // of goods the filter left out. They stay in the hash unused, as the lookup is by the ISN
        // of the items written.
        atr.setParam(u"NO", bloks.front()[pISN].toInt64()).setParam(u"LIDZ", pec);
        for (atr.open(); !atr.eof(); atr.next()) {
            Atributs x;
            x.vards = atr.field(1).asString();
            for (int k = 0; k < 5; ++k)
                x.vertibas[k] = atr.field(2 + k).asString();
            atributi[atr.field(0).asInt64()].push_back(std::move(x));
        }
        for (const std::vector<db::Value>& r : bloks) {
            const auto v = [&r](int i) { return teksts(r[size_t(i)]); };
            const auto e = [&r](int i) { return XMLAizsargat(teksts(r[size_t(i)])); };
            // The status text is renewed for the first item and then at each hundredth, not at
            // each one.
            if (nr == 1 || nr % 100 == 0) {
                if (m_s.statuss) m_s.statuss(QStringLiteral("Zovade ") + QString::number(nr));
            }
            m_g.check();
            // Tested before the item is written, so the item that hits the limit opens the next
            // file. With a limit of 1000 and 2500 goods, WWW_Zovade.XML gets items 1 to 999,
            // WWW_Zovade1.XML 1000 to 1999 and WWW_Zovade2.XML 2000 to 2500. The name is taken
            // before dala moves on, and the new file needs its own header.
            if (nr % dalijums == 0) {
                f.rindas << QStringLiteral("</catalog>");
                f.vards = vards();
                nodot(f);
                ++dala;
                f = SarakstaFails{};
                galva(f.rindas);
            }
            ++nr;
            // nr already points at the next item here: with a setting of 500 the first call comes
            // while item 499 is being handled.
            if (nr % atvienot == 0 && m_s.atvienot) m_s.atvienot();
            QStringList& l = f.rindas;
            l << tabi(1) + QStringLiteral("<item id='") + v(pISN) + QStringLiteral("' id_group='") + v(pGRUPA) +
                     QStringLiteral("' article='") + v(pART1) + QStringLiteral("'>")
              << el(2, QStringLiteral("ispapildgrup1"), v(pPAP1)) << el(2, QStringLiteral("ispapildgrup2"), v(pPAP2))
              << el(2, QStringLiteral("ispapildgrup3"), v(pPAP3)) << tabi(2) + QStringLiteral("<language>");
            const QString gnos = v(pGNOS);
            // a name with these characters goes as it is stored, which the shop reads so
            if (gnos.contains(QLatin1Char('&')) || gnos.contains(QLatin1Char('%')))
                l << tabi(3) + QStringLiteral("<lat><![CDATA[") + gnos + QStringLiteral("]]></lat>");
            else
                l << el(3, QStringLiteral("lat"), XMLAizsargat(gnos));
            // The numbered name columns do not follow the order of the tags: GNOS3 is Estonian,
            // GNOS4 Lithuanian and GNOS2 English. The WWW_COMENT columns below use the same
            // numbering.
            l << el(3, QStringLiteral("est"), e(pGNOS3)) << el(3, QStringLiteral("lit"), e(pGNOS4))
              << el(3, QStringLiteral("eng"), e(pGNOS2)) << el(3, QStringLiteral("rus"), e(pGNOSRUS))
              << tabi(2) + QStringLiteral("</language>") << tabi(2) + QStringLiteral("<description>");
            // The web comment comes first and the item's general comment stands in when it is
            // empty. Decoding has to come before escaping, since it works on the characters as
            // they were stored. Only this Latvian text is decoded, and only for UTF-8 files.
            QString apraksts = v(pCOM);
            if (apraksts.isEmpty()) apraksts = v(pKOMENTARS);
            if (m_i.utf8) apraksts = AtkodetUtf8(apraksts);
            l << el(3, QStringLiteral("lat"), XMLAizsargat(apraksts)) << el(3, QStringLiteral("est"), e(pCOM3))
              << el(3, QStringLiteral("lit"), e(pCOM4)) << el(3, QStringLiteral("eng"), e(pCOM2))
              << el(3, QStringLiteral("rus"), e(pCOMRUS)) << tabi(2) + QStringLiteral("</description>")
              << tabi(2) + QStringLiteral("<parameters>");
            // Tag number and column are one apart: Article2 is read from pART1 + 1, the column
            // ARTIKULS2. The first code is not repeated here, as it stands in the item's opening
            // line. The prices below shift in the same way, up to price16 at pCENA1 + 15.
            for (int k = 2; k <= 7; ++k)
                l << el(3, QStringLiteral("Article") + QString::number(k), e(pART1 + k - 1));
            l << el(3, QStringLiteral("price"), v(pCENA1));
            for (int k = 2; k <= 16; ++k)
                l << el(3, QStringLiteral("price") + QString::number(k), v(pCENA1 + k - 1));
            // These dates have a fixed form whatever the workstation's settings, and a missing one
            // is written as the database layer's zero date, so the element is never empty.
            const auto datums = [&r](int i) {
                const db::Value& d = r[size_t(i)];
                return (d.isNull() ? db::zeroDateTime() : d.toDateTime()).toString(QStringLiteral("dd.MM.yyyy"));
            };
            l << el(3, QStringLiteral("authorpart"), v(pWEBFLAG2)) << el(3, QStringLiteral("country"), e(pVALSTS))
              << el(3, QStringLiteral("liters"), v(pLITRAZA)) << el(3, QStringLiteral("bruto"), v(pBRUTO))
              << el(3, QStringLiteral("neto"), v(pNETTO)) << el(3, QStringLiteral("measure"), e(pMERV))
              << el(3, QStringLiteral("measure_2"), e(pMERVUZL))
              << el(3, QStringLiteral("perpack"), core::formatFloat(u"0.000", r[pSKKASTE].toDouble()))
              << el(3, QStringLiteral("sale"), v(pSALE)) << el(3, QStringLiteral("sale_date"), datums(pSALEDAT))
              << el(3, QStringLiteral("new"), v(pNEW)) << el(3, QStringLiteral("new_date"), datums(pNEWDAT))
              << el(3, QStringLiteral("pvn_reverss"), QString::number(r[pPVNREV].toInt64()))
              << tabi(3) + QStringLiteral("<atribute>");
            const qint64 isn = r[pISN].toInt64();
            int k = 1;
            // An item without attributes gets an empty list from the hash and so an empty atribute
            // element.
            for (const Atributs& x : atributi.value(isn)) {
                const QString n = QString::number(k++);
                l << el(4, QStringLiteral("name") + n, XMLAizsargat(x.vards))
                  << el(4, QStringLiteral("value") + n, XMLAizsargat(x.vertibas[0]));
                // The first value is written even if empty, the others only when filled, and each
                // keeps its own column number. An item's first attribute with only VERTIBA and
                // VERTIBA3 filled gives value1 and value1_3, with no value1_2.
                for (int j = 1; j < 5; ++j)
                    if (!x.vertibas[j].isEmpty())
                        l << el(4, QStringLiteral("value") + n + QLatin1Char('_') + QString::number(j + 1),
                                XMLAizsargat(x.vertibas[j]));
            }
            l << tabi(3) + QStringLiteral("</atribute>");
            if (m_i.atteli) {
                int skaits = 0;
                // Each flag is 0 or 1, so their sum is the number of pictures. It is written even
                // when no picture callback is set.
                for (int b = 0; b < 10; ++b)
                    skaits += int(r[size_t(pBILDES + b)].toInt64());
                l << el(3, QStringLiteral("picturecount"), QString::number(skaits));
                if (skaits > 0 && m_s.attels) {
                    // The row is sure to be there: the query runs in the same snapshot that the
                    // block was read from. Pictures are passed on at once, one by one, so they
                    // reach the receiver before the catalog file that lists their item.
                    bildes.close();
                    bildes.setParam(u"ISN", isn);
                    bildes.open();
                    for (int b = 0; b < 10; ++b)
                        if (!bildes.field(b).isNull())
                            m_s.attels(bildesPrefikss(b), bildes.field(b).asBytes(), QString::number(isn));
                }
            }
            l << tabi(2) + QStringLiteral("</parameters>") << tabi(1) + QStringLiteral("</item>");
        }
        // A block that is not full was the last one, which saves a further read.
        if (int(bloks.size()) < qMax(1, m_i.bloks)) break;
    }
    // The last file is closed outside the loop, so even a run without goods gives one catalog,
    // with no items in it. Only this file carries the closing message; the parts handed over
    // earlier have none, so it is reported once.
    f.rindas << QStringLiteral("</catalog>");
    f.vards = vards();
    f.pec = QStringLiteral("Preču saraksta sagatavošana OK");
    nodot(f);
}

} // namespace

// Text whose characters are really the bytes of a UTF-8 string is turned back: "Ä“" is the bytes
// C4 93 in code page 1257, and these decode to "ē". A properly stored "ž" is the single byte FE,
// which cannot occur in UTF-8, so such text fails the decoding and is returned unchanged.
QString AtkodetUtf8(const QString& teksts) {
    const QByteArray baiti = core::toCp1257(teksts);
    // Stateless makes a sequence cut off at the end count as an error, instead of being held back
    // for a next call that never comes.
    auto dekoders = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The result must be a QString, not auto: decode returns a lazy object, and the conversion
    // that sets the error state runs only when it becomes a string. The test below would otherwise
    // look at a decoder that has not worked yet.
    const QString r = dekoders.decode(baiti);
    if (dekoders.hasError()) return teksts; // not UTF-8: kept as written
    return core::through1257(r);
}

// Replaces plain PIN codes of the shop's clients by hash:salt and returns how many were changed.
// The colon marks a converted code, so a repeated run finds nothing left to do and returns 0. The
// rights are checked before anything is read.
int ParolesUzHash(db::Connection& c, const Lietotajs& l) {
    PrasitTiesibas(l, RakstitajaVeids::WWWVeikals, Darbiba::Labot);
    struct Klients {
        qint64 isn;
        QString parole;
    };
    // The clients are gathered first and the reading query is closed with its block, so the
    // updates do not change rows that an open query is still walking through.
    std::vector<Klients> klienti;
    db::SaveScope s(c);
    {
        db::Query q(c,
                    QStringLiteral("SELECT ISN, PINKODS FROM N_KLIENT WHERE PIRCEJS = 'T' AND E_KLIENTS = 'T' AND "
                                   "PINKODS IS NOT NULL AND PINKODS <> '' AND POSITION(':' IN PINKODS) = 0"),
                    &s.transaction());
        for (q.open(); !q.eof(); q.next())
            klienti.push_back({q.field(0).asInt64(), q.field(1).asString()});
    }
    if (klienti.empty()) return 0;
    db::Query u(c, QStringLiteral("UPDATE N_KLIENT SET PINKODS = :P WHERE ISN = :ISN"), &s.transaction());
    for (const Klients& k : klienti) {
        // Both are filled by ParolesHash and joined hash first, then the salt. The client list
        // relies on the colon between them when it decides whether to send the code.
        QString sals, hash;
        ParolesHash(k.parole, sals, hash);
        u.setParam(u"P", hash + QLatin1Char(':') + sals).setParam(u"ISN", k.isn);
        u.exec();
    }
    // A single commit after the last client: the new codes become visible to other transactions
    // together, or not at all if one update throws.
    s.commit();
    return int(klienti.size());
}

void SarakstuFaili(db::Connection& c, const SarakstuIestatijumi& i, const SarakstuSaites& s, ui::IProgress& gaita) {
    // One read-only snapshot for all the lists, so they agree with each other even if someone
    // edits data meanwhile: a price or unit added during the run does not appear in one file while
    // its item or client is absent from another. Changes committed after the start are not seen,
    // so the PIN codes must be converted earlier.
    db::Transaction tr(c, db::Transaction::Kind::ReadOnlySnapshot);
    tr.start();
    Rakstitajs w(c, tr, i, s, gaita);
    w.saraksts({"WWW_Masina.XML", "Sagatavoju mašīnu sarakstu...", "Mašīnu saraksta sagatavošana OK", "cars",
                "Mašīnas ", true},
               "SELECT ISN, GNOS, VALSTS_NR, PIEKEBES_NR, VADITAJS, REGNR FROM N_MASINA ORDER BY ISN",
               [](const db::Query& q, QStringList& l) {
                   l << tabi(1) + QStringLiteral("<node id='") + t(q, 0) + QStringLiteral("'>");
                   valoda(l, a(q, 1));
                   l << tabi(2) + QStringLiteral("<parameters>") << el(3, QStringLiteral("valsts_nr"), a(q, 2))
                     << el(3, QStringLiteral("piekabes_nr"), a(q, 3)) << el(3, QStringLiteral("vaditajs"), a(q, 4))
                     << el(3, QStringLiteral("regno"), a(q, 5)) << tabi(2) + QStringLiteral("</parameters>")
                     << tabi(1) + QStringLiteral("</node>");
               });
    w.saraksts({"WWW_Papildgrup1.XML", "Sagatavoju 1. papildgrupu sarakstu...",
                "1. papildgrupu saraksta sagatavošana OK", "papildgrup_1", "1. Preču papildgrupa ", false},
               "SELECT ISN, ISPARENT, GNOS FROM N_PAPILDGRUP1 ORDER BY ISPARENT, ISN, GNOS",
               [](const db::Query& q, QStringList& l) {
                   // The parent's key is read as an integer and not as the field's text, so the
                   // attribute always holds a number.
                   l << tabi(1) + QStringLiteral("<node id='") + t(q, 0) + QStringLiteral("' id_paren='") +
                            QString::number(q.field(1).asInt64()) + QStringLiteral("'>");
                   valoda(l, a(q, 2));
                   l << tabi(1) + QStringLiteral("</node>");
               });
    // Shared by the second and third subgroup lists, which have no parent. It reads by position,
    // so both SELECTs must give ISN first and the name second.
    const auto plakans = [](const db::Query& q, QStringList& l) {
        l << tabi(1) + QStringLiteral("<node id='") + t(q, 0) + QStringLiteral("'>");
        valoda(l, a(q, 1));
        l << tabi(1) + QStringLiteral("</node>");
    };
    w.saraksts({"WWW_Papildgrup2.XML", "Sagatavoju 2. papildgrupu sarakstu...",
                "2. papildgrupu saraksta sagatavošana OK", "papildgrup_2", "2. Preču papildgrupa ", false},
               "SELECT ISN, GNOS FROM N_PAPILDGRUP2 ORDER BY ISN, GNOS", plakans);
    w.saraksts({"WWW_Papildgrup3.XML", "Sagatavoju 3. papildgrupu sarakstu...",
                "3. papildgrupu saraksta sagatavošana OK", "papildgrup_3", "3. Preču papildgrupa ", false},
               "SELECT ISN, GNOS FROM N_PAPILDGRUP3 ORDER BY ISN, GNOS", plakans);
    w.saraksts({"WWW_Agents.XML", "Sagatavoju aģentu...", "Aģentu saraksta sagatavošana OK", "agents", "Aģenti ",
                false},
               "SELECT ISN, GNOS, KODS, MAIL, TELEFONS, BLOKETS, VARDS_UZV FROM N_AGENTS",
               [](const db::Query& q, QStringList& l) {
                   l << tabi(1) + QStringLiteral("<node id='") + t(q, 0) + QStringLiteral("'>")
                     << el(1, QStringLiteral("code"), a(q, 2)) << el(1, QStringLiteral("e_mail"), a(q, 3))
                     << el(1, QStringLiteral("phone"), a(q, 4)) << el(1, QStringLiteral("blocked"), a(q, 5))
                     << el(1, QStringLiteral("name"), a(q, 6));
                   valoda(l, a(q, 1));
                   l << tabi(1) + QStringLiteral("</node>");
               });
    w.saraksts({"WWW_PrGrupas.XML", "Sagatavoju preču grupas...", "Preču grupu saraksta sagatavošana OK",
                "catalog_tree", "Preču grupas ", false},
               "SELECT ISN, ISPARENT, GNOS, GNOS2, GNOS3, GNOS4, GNOS_RUS, ATLAIDE1, ATLAIDE2, ATLAIDE3, ATLAIDE4, "
               "ATLAIDE5, ATLAIDE6, ATLAIDE7, ATLAIDE8, GRUPKOD, PRECOBLIGLAUKI, WWW_PAZIME_1, WWW_PAZIME_2, "
               "WWW_PAZIME_3, WWW_PAZIME_4, WWW_PAZIME_5, WEB_TERMINS FROM N_PRGRUP "
               "WHERE WEB_NESUTIT IS NULL OR WEB_NESUTIT IN ('F', '') ORDER BY ISPARENT, ISN",
               [](const db::Query& q, QStringList& l) {
                   // Fields are taken by their place in the SELECT: the names at 2 to 6 in the
                   // order Latvian, English, Estonian, Lithuanian, Russian, the discounts at 7 to
                   // 14, the code at 15, the required fields at 16, the flags at 17 to 21 and the
                   // delivery term at 22.
                   l << tabi(1) + QStringLiteral("<node id='") + t(q, 0) + QStringLiteral("' id_paren='") +
                            QString::number(q.field(1).asInt64()) + QStringLiteral("'>")
                     << el(1, QStringLiteral("code"), a(q, 15)) << el(1, QStringLiteral("ReqFields"), a(q, 16))
                     << el(1, QStringLiteral("PiegadesTermins"), a(q, 22)) << tabi(2) + QStringLiteral("<language>")
                     << el(3, QStringLiteral("lat"), a(q, 2)) << el(3, QStringLiteral("est"), a(q, 4))
                     << el(3, QStringLiteral("lit"), a(q, 5)) << el(3, QStringLiteral("eng"), a(q, 3))
                     << el(3, QStringLiteral("rus"), a(q, 6)) << tabi(2) + QStringLiteral("</language>")
                     << tabi(2) + QStringLiteral("<parameters>");
                   // Position 6 + k puts ATLAIDE1 at 7 and ATLAIDE8 at 14; the flags below start
                   // at 17 in the same way.
                   for (int k = 1; k <= 8; ++k)
                       l << el(3, QStringLiteral("atl_kl") + QString::number(k), t(q, 6 + k));
                   for (int k = 1; k <= 5; ++k)
                       l << el(3, QStringLiteral("Flag") + QString::number(k), t(q, 16 + k));
                   l << tabi(2) + QStringLiteral("</parameters>") << tabi(1) + QStringLiteral("</node>");
               });
    w.preces();
    // The client condition is the same as in ParolesUzHash. If this one were widened alone, the
    // added clients with plain codes would be sent with an empty password.
    w.saraksts({"WWW_Klienti.XML", "Sagatavoju klientu sarakstu...", "Klientu saraksta sagatavošana OK", "clients",
                "Klienti ", false},
               "SELECT ISN, ISKLAGENTS, GNOS, IDKODS, ATLAIDE, MAXPARADS, PVNKODS, REGNR, SUBSCRIBE_MAIL, ATLGRUPA, "
               "CENUGRUPA, PINKODS, ADRESE, ADRESE2, ADRESELIST FROM N_KLIENT WHERE PIRCEJS = 'T' AND "
               "E_KLIENTS = 'T' ORDER BY ISN",
               [](const db::Query& q, QStringList& l) {
                   l << tabi(1) + QStringLiteral("<node id='") + t(q, 0) + QStringLiteral("' id_agent='") + t(q, 1) +
                            QStringLiteral("'>")
                     << el(2, QStringLiteral("name"), a(q, 2)) << el(2, QStringLiteral("klkods"), a(q, 3))
                     << el(2, QStringLiteral("discount"), t(q, 4)) << el(2, QStringLiteral("maxparads"), t(q, 5))
                     << el(2, QStringLiteral("pvncode"), t(q, 6)) << el(2, QStringLiteral("regno"), a(q, 7))
                     << el(2, QStringLiteral("e_mail"), t(q, 8)) << el(2, QStringLiteral("atl_gr"), t(q, 9))
                     << el(2, QStringLiteral("cenu_gr"), t(q, 10));
                   // a plain PIN code was turned into the shop's hash:salt before this read
                   const QString pin = t(q, 11);
                   // A code without a colon is still plain and is never sent; the element then
                   // stays, but empty.
                   l << el(2, QStringLiteral("pasword"), pin.contains(QLatin1Char(':')) ? pin : QString())
                     << tabi(2) + QStringLiteral("<adreses>");
                   for (int k : {12, 13})
                       if (!t(q, k).isEmpty()) l << el(3, QStringLiteral("adrese"), a(q, k));
                   // Each address in the list ends with a bar, so the piece after the last one is
                   // left over: "A|B|" splits into "A", "B" and an empty piece, and two addresses
                   // are written. An empty field gives one piece and no address.
                   const QStringList saraksts = t(q, 14).split(QLatin1Char('|'));
                   for (qsizetype k = 0; k + 1 < saraksts.size(); ++k) // text after the last "|" is not sent
                       l << el(3, QStringLiteral("adrese"), XMLAizsargat(saraksts[k]));
                   l << tabi(2) + QStringLiteral("</adreses>") << tabi(1) + QStringLiteral("</node>");
               });
    w.saraksts({"WWW_KlGrupas.XML", "Sagatavoju klientu grupu sarakstu...", "Klientu grupu saraksta sagatavošana OK",
                "ClientGroups", "Klientu grupas ", false},
               "SELECT ISN, ISPARENT, GNOS FROM N_KLGRUP ORDER BY ISN", [](const db::Query& q, QStringList& l) {
                   l << tabi(1) + QStringLiteral("<node id='") + t(q, 0) + QStringLiteral("' id_parent='") + t(q, 1) +
                            QStringLiteral("'>")
                     << el(2, QStringLiteral("name"), a(q, 2)) << tabi(1) + QStringLiteral("</node>");
               });
    // The join repeats the client list's condition, so each unit's id_klient points to a client
    // that is sent in the same run.
    w.saraksts({"WWW_KlStrukturv.XML", "Sagatavoju klientu struktūrvienības...",
                "Klientu struktūrvienību sagatavošana OK", "klstrukturv", "Klientu struktūrvienības ", false},
               "SELECT N_KL_STRV.ISN, N_KL_STRV.ISKLIENT, N_KL_STRV.GNOS, N_KL_STRV.ADRESE FROM N_KL_STRV "
               "JOIN N_KLIENT ON N_KL_STRV.ISKLIENT = N_KLIENT.ISN WHERE N_KLIENT.PIRCEJS = 'T' AND "
               "N_KLIENT.E_KLIENTS = 'T' ORDER BY N_KL_STRV.ISN",
               [](const db::Query& q, QStringList& l) {
                   l << tabi(1) + QStringLiteral("<node id='") + t(q, 0) + QStringLiteral("' id_klient='") + t(q, 1) +
                            QStringLiteral("'>")
                     << el(2, QStringLiteral("name"), a(q, 2)) << el(2, QStringLiteral("adrese"), t(q, 3))
                     << tabi(1) + QStringLiteral("</node>");
               });
    // Builds the row writer for both special-price lists, which differ only in the name of the
    // second key's attribute. The inner function keeps the pointer, not a copy of the text, so the
    // name must be a string literal or something else that lives as long. Both SELECTs must keep
    // the same eight columns in the same order.
    const auto cena = [](const char* id) {
        return [id](const db::Query& q, QStringList& l) {
            l << tabi(1) + QStringLiteral("<node id='") + t(q, 0) + QStringLiteral("' ") + QLatin1String(id) +
                     QStringLiteral("='") + t(q, 1) + QStringLiteral("' id_klient='") + t(q, 2) + QStringLiteral("'>")
              << el(2, QStringLiteral("cena"), t(q, 3)) << el(2, QStringLiteral("atlaide"), t(q, 4))
              << el(2, QStringLiteral("flag"), t(q, 5)) << el(2, QStringLiteral("dat_no"), t(q, 6))
              << el(2, QStringLiteral("dat_lidz"), t(q, 7)) << tabi(1) + QStringLiteral("</node>");
        };
    };
    w.saraksts({"WWW_CenasPrGrupas.XML", "Sagatavoju speciālo cenu pa preču grupām sarakstu...",
                "Speciālo cenu pa preču grupām saraksta sagatavošana OK", "CenasPrGrupas", "Spec cenas preču grupām ",
                false},
               "SELECT ISN, ISPRGRUPA, ISKLIENT, CENA_1, ATLAIDE, FLAG, DAT_NO, DAT_LIDZ FROM O_CENASPRGRUPAS "
               "ORDER BY ISN, ISPRGRUPA, ISKLIENT",
               cena("id_prgrupa"));
    w.saraksts({"WWW_SpecCenas.XML", "Sagatavoju preču speciālo cenu sarakstu...",
                "Preču speciālo cenu saraksta sagatavošana OK", "SpecCenas", "Spec cenas ", false},
               "SELECT ISN, ISPRECE, ISKLIENT, CENA_1, ATLAIDE, FLAG, DAT_NO, DAT_LIDZ FROM O_SPECCENAS "
               "ORDER BY ISN, ISPRECE, ISKLIENT",
               cena("id_prece"));
    {
        const Saraksts d{"WWW_Akcijas.XML", "Sagatavoju preču akciju sarakstu...",
                         "Preču akciju saraksta sagatavošana OK", "Akcijas", "Akcijas ", false};
        const QList<int> nodalas = NodaluSaraksts(i.akcijuNodalas);
        // Without a chosen department no query is run. The receiver gets an entry with no file
        // name and no lines, only the message, so it has to check the name before it stores
        // anything.
        if (nodalas.isEmpty()) {
            if (s.sakums) s.sakums(QString::fromUtf8(d.pirms));
            SarakstaFails nav{{}, QStringLiteral("Akcijām nav atlasīta nodaļa !!!"), {}};
            w.nodot(nav);
        } else {
            std::vector<db::Value> keys;
            for (int n : nodalas)
                keys.emplace_back(n);
            db::Condition kur;
            kur.add(QStringLiteral("ISNODALA"), db::Op::In, keys);
            // The bound is today at midnight, so a campaign whose last day is today is still sent
            // and one that ended yesterday is not. The start date is not tested, so campaigns yet
            // to begin go out too, with their dates. A campaign without an end date is left out,
            // as a comparison with NULL does not hold.
            kur.add(QStringLiteral("AKCIJA_LIDZ"), db::Op::GreaterOrEqual, {db::Value(QDateTime(i.sodien, QTime(0, 0)))});
            // Ties the condition's short names to columns of the document table, since the query
            // joins two tables and the department and end date belong to the document, not to its
            // lines.
            db::ColumnList kolonnas;
            kolonnas.add(QStringLiteral("ISNODALA"), QStringLiteral("O_PARCPV.ISNODALA"))
                .add(QStringLiteral("AKCIJA_LIDZ"), QStringLiteral("O_PARCPV.AKCIJA_LIDZ"));
            db::Query q(c,
                        QStringLiteral("SELECT O_PARCPR.ISN, O_PARCPR.ISPRECE, O_PARCPV.AKCIJA_NO, O_PARCPV.AKCIJA_LIDZ, "
                                       "O_PARCPR.CENA_NO, O_PARCPR.CENA_UZ FROM O_PARCPR JOIN O_PARCPV ON "
                                       "O_PARCPV.ISN = O_PARCPR.ISPARCPV WHERE O_PARCPV.PZ_VEIDS = 1 AND ") +
                            kur.sql(kolonnas),
                        &tr);
            // The condition's text is already in the SQL; its values have to be bound to the same
            // query before it is opened.
            kur.bind(q);
            q.open();
            w.saraksts(d, q, [](const db::Query& q, QStringList& l) {
                l << tabi(1) + QStringLiteral("<node id='") + t(q, 0) + QStringLiteral("' id_prece='") + t(q, 1) +
                         QStringLiteral("'>")
                  << el(2, QStringLiteral("dat_no"), t(q, 2)) << el(2, QStringLiteral("dat_lidz"), t(q, 3))
                  << el(2, QStringLiteral("cena_no"), t(q, 4)) << el(2, QStringLiteral("cena_uz"), t(q, 5))
                  << tabi(1) + QStringLiteral("</node>");
            });
        }
    }
    // every client's waybills, each client's together
    w.saraksts({"WWW_InvHistory.XML", "Sagatavoju pavadzīmju vēsturi...", "Pavadzīmju vēstures sagatavošana OK",
                "InvHistory", "Pavadzīmju vēsture ", false},
               "SELECT ISKLIENT, PZ_SERIJA, NR_PAVADZ, DATUMS, APM_LIDZ, KOPSUMMA, APMAKS_SUM, ATGPRECSUM, PASUT_NR "
               "FROM O_PAVOUT ORDER BY ISKLIENT, ISN",
               [](const db::Query& q, QStringList& l) {
                   // One node per waybill, with the client's key repeated in each; a client's
                   // waybills stand together only through the ORDER BY, not by nesting.
                   l << tabi(1) + QStringLiteral("<node id_klient='") + t(q, 0) + QStringLiteral("'>")
                     << el(2, QStringLiteral("serija"), t(q, 1)) << el(2, QStringLiteral("inv_no"), t(q, 2))
                     << el(2, QStringLiteral("inv_date"), t(q, 3)) << el(2, QStringLiteral("pay_due"), t(q, 4))
                     << el(2, QStringLiteral("amount"), t(q, 5)) << el(2, QStringLiteral("payd_sum"), t(q, 6))
                     << el(2, QStringLiteral("returned_sum"), t(q, 7)) << el(2, QStringLiteral("order_no"), t(q, 8))
                     << tabi(1) + QStringLiteral("</node>");
               });
    // Nothing was written, so this only ends the snapshot, after the last list has been read.
    tr.commit();
}
