/*
 * Writes one waybill as a partner's order file and brings a partner's dBase sales rows into a
 * waybill as lines. The export collects the firm, the header and the lines by queries, joins them
 * into separated text and leaves the folder, the file name and the writing to the helpers shared
 * with the XML export. The import has two steps: LasitBrio groups the rows without touching the
 * database, then ImportetBrio writes the groups as one unit and returns the refused codes, which
 * PierakstitBrioNeiegajusas can append to a text file.
 */
#include "documents/izrakstisana/importi/IzrakstPartneri.h"
#include "common/data/Lietotajs.h"
#include "common/data/Valodas.h"
#include "common/helpers/Datumi.h"
#include "common/rakstitaji/RakstitajuPreces.h"
#include "common/rakstitaji/TO_prcoutTable.h"
#include "documents/izrakstisana/importi/IzrakstXml.h"
#include "documents/izrakstisana/operacijas/IzrakstKopesana.h"
#include "documents/izrakstisana/operacijas/IzrakstVieniba.h"
#include "platform/core/CodePage.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Sql.h"
#include "platform/office/DbfFile.h"
#include "platform/registry/RegKey.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <map>
#include <tuple>

namespace {

// A value of a ";" separated line: the separator inside it would move every later column.
QString bwLauks(const QString& v) {
    // Line breaks are blanked as well, since one inside a value would end the record early; "A;B"
    // comes out as "A B".
    QString r = v;
    r.replace(QLatin1Char(';'), QLatin1Char(' '));
    r.replace(QLatin1Char('\r'), QLatin1Char(' '));
    r.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return r;
}

// Values are cleaned before they are joined, so each ";" in the result is a separator. An empty
// value still keeps its place between two of them.
QString bwRinda(const QStringList& lauki) {
    QStringList r;
    for (const QString& l : lauki)
        r << bwLauks(l);
    return r.join(QLatin1Char(';'));
}

// An address cut at its first comma: the first part and the rest, both trimmed; without a comma the
// whole address as stored.
std::pair<QString, QString> bwAdrese(const QString& a) {
    // Only the first comma cuts: "Street 1, Town, LV" gives "Street 1" and "Town, LV".
    const qsizetype k = a.indexOf(QLatin1Char(','));
    if (k < 0) return {a, QString()};
    return {a.left(k).trimmed(), a.mid(k + 1).trimmed()};
}

} // namespace

QByteArray BeweshipCsv(db::Connection& c, qint64 pavadzime) {
    QString firma, firmasAdrese, kods;
    {
        db::Query q(c, QStringLiteral("SELECT FIRST 1 ISIORGNOS, ISIORGADR FROM N_ISI"));
        q.open();
        if (!q.eof()) {
            firma = q.field(0).asString();
            firmasAdrese = q.field(1).asString();
        }
    }
    kods = db::scalar<QString>(c, QStringLiteral("SELECT FIRST 1 KODS_BEWESHIP FROM N_ISI2"));
    db::Query h(c, QStringLiteral("SELECT NR_PAVADZ, DATUMS FROM O_PAVOUT WHERE ISN = :P"));
    h.setParam(u"P", pavadzime);
    h.open();
    // The header is checked by its own query, because the joined query below also gives no rows
    // for a waybill that exists but has no lines.
    if (h.eof()) throw core::Error(QStringLiteral("Pavadzīme nav atrasta."));
    const QString numurs = h.field(0).asString();
    const QDate datums = h.field(1).asDate();
    h.close();
    QString klients, klAdrese, indekss, pilseta, komentars;
    QStringList preces;
    db::Query l(c,
                QStringLiteral("SELECT K.GNOS, K.ADRESE, K.PILSETA, K.PASTINDEKS, H.KOMENTARS, P.GNOS, "
                               "P.ARTIKULS, L.DAUDZUMS FROM O_PAVOUT H JOIN O_PRCOUT L ON L.ISPAVOUT = H.ISN "
                               "JOIN N_KLPREC P ON P.ISN = L.ISPRECE JOIN N_KLIENT K ON K.ISN = H.ISKLIENT "
                               "WHERE H.ISN = :P ORDER BY L.ISN"));
    l.setParam(u"P", pavadzime);
    bool pirma = true;
    for (l.open(); !l.eof(); l.next()) {
        // The join repeats the client and the comment on each line, so they are taken from the
        // first row only.
        if (pirma) {
            klients = l.field(0).asString();
            klAdrese = bwAdrese(l.field(1).asString()).first;
            pilseta = l.field(2).asString();
            indekss = l.field(3).asString();
            komentars = l.field(4).asString();
            pirma = false;
        }
        // Values are placed by position: article and name are the second and third, and four empty
        // ones bring the quantity to the eighth, NumberOfRetailPackages.
        preces << bwRinda({QStringLiteral(" 8"),
                           l.field(6).asString(),
                           l.field(5).asString(),
                           {},
                           {},
                           {},
                           {},
                           core::shortestText(l.field(7).asDouble())});
    }
    const auto [f1, f2] = bwAdrese(firmasAdrese);
    // Without a line there is no client data, and the place stays empty instead of becoming a lone
    // blank.
    const QString vieta = pirma ? QString() : indekss + QLatin1Char(' ') + pilseta;
    QStringList r;
    // Names and values match by position only, so an empty value must hold each unused place. The
    // client fills both the Receiver and the Delivery columns, and the comment, twentieth in the
    // row, falls under Marks. Adding or removing a value shifts all that follow it.
    r << QStringLiteral(
             "OrderDate;CustomerID;Customer;Customer2;Customer3;Customer4;Reference;Receiver;Receiver2;"
             "Receiver3;Receiver4;ReceiverReference;Delivery;Delivery2;Delivery3;Delivery4;NumberOfPackages;"
             "NumberOfUnits;Weight;Marks;DeliveryCountry;OriginalCountry;DeliveryPlace;DomCarrier;"
             "DomCarrier2;"
             "DomCarrier3;DomCarrier4;CustomsDocument;waybillnr;ActiveVehicleId;ActiveVehicleNationality;"
             "SealNumbers")
      << bwRinda({DatumsTeksts(datums),
                  kods,
                  firma,
                  {},
                  f1,
                  f2,
                  numurs,
                  klients,
                  {},
                  klAdrese,
                  vieta,
                  {},
                  klients,
                  {},
                  klAdrese,
                  vieta,
                  {},
                  {},
                  {},
                  komentars})
      << QStringLiteral(
             "OperationType;ProductID;ProductDescription;NumberOfTransportPallets;TransportPalletType;"
             "NumberOfPackages;Packagetype;NumberOfRetailPackages;RetailPackageType;NumberOfUnits;"
             "unitType;Weight;Volume;Area;NumberOfPallets;OriginCountry;PlaceID;AreaId;Reservations;"
             "Lot;PalletNumber")
      << preces;
    return core::toCp1257(r.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

QString EksportetBeweship(db::Connection& c, qint64 pavadzime, const std::function<QString()>& jautatFailu) {
    // The folder is settled first, so a cancelled question ends the export before the waybill is
    // read.
    const QString mape = IzrakstEksportaMape(QStringLiteral("Katalogs_Beweship"), jautatFailu);
    if (mape.isEmpty()) return {};
    const QByteArray saturs = BeweshipCsv(c, pavadzime);
    const QString numurs = db::scalar<QString>(
        c, QStringLiteral("SELECT NR_PAVADZ FROM O_PAVOUT WHERE ISN = :P"), {{"P", pavadzime}});
    const QString fails =
        QDir(mape).filePath(QStringLiteral("Beweship_") + IzrakstFailaVards(numurs) + QStringLiteral(".csv"));
    IzrakstRakstitFailu(fails, saturs);
    return fails;
}

// ---- BRIO

std::vector<BrioRinda> LasitBrio(const QString& fails) {
    office::DbfTable t;
    QString kluda;
    if (!office::DbfFile::read(fails, t, &kluda)) throw core::Error(kluda);
    // Finds a field's index whatever the case of its name. A missing field throws here, before the
    // first record is looked at.
    const auto lauks = [&](const char* vards) {
        for (int i = 0; i < t.fields.size(); ++i)
            if (t.fields[i].name.compare(QLatin1String(vards), Qt::CaseInsensitive) == 0) return i;
        throw core::Error(QStringLiteral("Failā %1 nav lauka %2 !!!")
                              .arg(QDir::toNativeSeparators(fails), QLatin1String(vards)));
    };
    const int dat = lauks("DATE"), kod = lauks("KODT"), kol = lauks("KOLV"), cen = lauks("PRICE_ROZN"),
              atl = lauks("SKIDKA");
    // A code kept in a numeric field arrives as a double and is turned into text with a decimal
    // point; other values are trimmed, so padding blanks do not split a group.
    const auto teksts = [](const QVariant& v) {
        if (v.typeId() == QMetaType::Double) return core::shortestText(v.toDouble(), QLatin1Char('.'));
        return v.toString().trimmed();
    };
    // the groups in date, code, price and discount order, as GROUP BY gives them
    std::map<std::tuple<qint64, QString, double, double>, BrioRinda> grupas;
    for (const QVector<QVariant>& r : t.records) {
        BrioRinda b;
        b.Datums = r.value(dat).toDate();
        b.Kods = teksts(r.value(kod));
        b.Cena = r.value(cen).toDouble();
        b.Atlaide = r.value(atl).toDouble();
        // Rows fall together when all four parts are equal: the same date, code, price and
        // discount with quantities 2 and 3 make one group of 5. A row without a valid date gets
        // day 0 in the key and so comes before the dated ones.
        BrioRinda& g = grupas[{b.Datums.isValid() ? b.Datums.toJulianDay() : 0, b.Kods, b.Cena, b.Atlaide}];
        if (g.Kods.isNull()) g = b;
        g.Skaits += r.value(kol).toDouble();
    }
    std::vector<BrioRinda> r;
    for (auto& [k, g] : grupas)
        r.push_back(g);
    return r;
}

BrioRezultats ImportetBrio(db::Connection& c, const Lietotajs& l, qint64 pavadzime,
                           const std::vector<BrioRinda>& rindas, ui::IProgress& progress) {
    if (pavadzime <= 0)
        throw core::Error(TranslateLine(QStringLiteral("o_pavadz"), QStringLiteral("NoXLSfaila1Click2"),
                                        QStringLiteral("Nav izveidota pavadzīmes galva !!!")));
    // Checked before the unit begins, so a locked waybill is refused with nothing written.
    ParbauditBloku(c, pavadzime, LabosanasBlokaTeksti());
    const RindasGalva g = SaglabatasRindasGalva(c, pavadzime);
    if (g.Pavadzime == 0)
        throw core::Error(TranslateLine(QStringLiteral("o_pavadz"), QStringLiteral("NoXLSfaila1Click2"),
                                        QStringLiteral("Nav izveidota pavadzīmes galva !!!")));
    BrioRezultats rez;
    rakstitaji::SaglabatAtkartojot(c, [&] {
        // The body may run again after a failed attempt; without this reset the lines and refused
        // codes of that attempt would be counted twice.
        rez = {};
        IzrVieniba save(c);
        TO_prcoutTable w(c, l);
        SaglabatasPavadzimesRakstitajs(w, g, QStringLiteral("IMP NO *.FIN"));
        w.SaglabatCenu = true;
        progress.setRange(int(rindas.size()));
        for (const BrioRinda& b : rindas) {
            progress.tick();
            int prece = 0;
            double nodoklis = 0;
            // An empty code is not looked up, as it could match goods whose article is blank; it
            // is refused below.
            if (!b.Kods.isEmpty()) {
                // The code, cut to 25 characters, may match any of the six article fields; when
                // several goods match, the one with the lowest key is taken.
                db::Query q(
                    c, QStringLiteral("SELECT FIRST 1 ISN, NODOKLIS FROM N_KLPREC WHERE ISN > 0 AND "
                                      "(ARTIKULS = :A OR ARTIKULS2 = :A OR ARTIKULS3 = :A OR ARTIKULS4 = "
                                      ":A OR ARTIKULS5 = :A OR ARTIKULS6 = :A) ORDER BY ISN"));
                q.setParam(u"A", b.Kods.left(25));
                q.open();
                if (!q.eof()) {
                    prece = q.field(0).asInt();
                    nodoklis = q.field(1).asDouble();
                }
            }
            // The first day of 1900 itself is refused too. The list gets one entry per refused
            // group, so a code can stand in it more than once.
            if (prece <= 0 || !b.Datums.isValid() || b.Datums <= QDate(1900, 1, 1)) {
                rez.Neiegaja << b.Kods;
                continue;
            }
            // One writer serves all groups, so no article text may carry over to the next goods.
            w.ARTIKULS.clear();
            w.ARTIKULS2.clear();
            w.ISPRECE = prece;
            // The certificate is chosen by the waybill's department and date; the group's own date
            // only decides whether the group is accepted.
            w.ISSERTIF = PiesaistitSertifikatu(c, prece, g.Nodala, g.Datums, g.Nelegaliz, 0, false, false);
            w.DAUDZUMS = b.Skaits;
            // The sign is turned: a discount of 10 in the file is written as -10.
            w.ATLAIDE = -b.Atlaide;
            // Takes the VAT out of the retail price at the rate of the goods: 12.10 at 21 percent
            // gives 10.00.
            w.CENA = b.Cena / (1 + nodoklis / 100);
            w.O_PRCOUTInsert();
            // A line without a key was not inserted; throwing gives up the whole import, not just
            // this group.
            if (w.RindasISN == 0)
                throw core::Error(QStringLiteral("Neizdevās ievietot preci izrakstīšanas pavadzīmē !!!"));
            ++rez.Rindas;
        }
        // When every group was refused, the waybill itself is not saved again.
        if (rez.Rindas > 0) w.Saglabat();
        save.commit();
    });
    return rez;
}

void PierakstitBrioNeiegajusas(const QString& fails, const QStringList& kodi) {
    if (kodi.isEmpty()) return;
    // Appending keeps the codes of earlier imports and creates the file when there is none; an
    // empty list has already returned, so it creates no file.
    QFile f(QDir(QFileInfo(fails).absolutePath()).filePath(QStringLiteral("NEIEGAJA.TXT")));
    if (!f.open(QIODevice::Append))
        throw core::Error(
            QStringLiteral("Nevarēju ierakstīt failu %1 !!!").arg(QDir::toNativeSeparators(f.fileName())));
    for (const QString& k : kodi)
        f.write(core::toCp1257(k) + "\r\n");
}

QString BrioPedejaisFails() {
    reg::RegKey rk;
    rk.openKey(reg::root() + QStringLiteral("\\BRIO_FIN"), true);
    return rk.readString(QStringLiteral("Katalogs"));
}

// The key and the value name must stay the same as in BrioPedejaisFails, or the stored path is not
// found again.
void BrioAtcereties(const QString& fails) {
    reg::RegKey rk;
    rk.openKey(reg::root() + QStringLiteral("\\BRIO_FIN"), true);
    rk.writeString(QStringLiteral("Katalogs"), fails);
}
