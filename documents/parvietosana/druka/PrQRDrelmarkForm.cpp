/*
 * Builds a page with a QR code and, beside it, the texts a person reads, for one transfer.
 * QuickRep1BeforePrint turns the transfer's series into a product key, opens the head query with
 * it, collects the goods in a second query and hands both to ParvQRTeksts, whose result becomes
 * the code's content. All reads share one transaction. The labels are bound to the head query and
 * fill themselves at print time, so they print even when the code's text comes out empty.
 */
#include "documents/parvietosana/druka/PrQRDrelmarkForm.h"

#include "common/data/Vaicajumi.h"
#include "common/helpers/Teksti.h"
#include "platform/core/CodePage.h"
#include "platform/db/Query.h"

// The lines have a fixed order and fixed captions. House and comment lines are left out whole when
// empty, while the others stay with an empty value.
QString ParvQRTeksts(const ParvQRDati& d) {
    QString t = QStringLiteral("ID:B") + QString::number(d.Parvietosana) + QLatin1Char('\n');
    // The goods are joined without a separator because each entry brings its own: "Logs,A1 " and
    // "Durvis," give "Logs,A1 Durvis,".
    t += QStringLiteral("Produktu nosaukumi : ") + d.Produkts + d.Preces.join(QString()) + QLatin1Char('\n');
    t += QStringLiteral("Projekts : ") + d.Projekts + QLatin1Char('\n');
    t += QStringLiteral("Projekta Numurs : ") + d.ProjektaNumurs + QLatin1Char('\n');
    if (!d.Maja.isEmpty()) t += QStringLiteral("Maja : ") + d.Maja + QLatin1Char('\n');
    t += QStringLiteral("Galamerka adrese : ") + d.Galamerkis + QLatin1Char('\n');
    t += QStringLiteral("Izsutisanas adrese : ") + d.Izsutisana + QLatin1Char('\n');
    if (!d.Komentars.isEmpty()) t += QStringLiteral("Paredzets : ") + d.Komentars + QLatin1Char('\n');
    // Must come before the code page check: letters that transliteration replaces would otherwise
    // be judged in their original form.
    t = Transliteret(t);
    // what code page 1257 cannot hold gives no code rather than a wrong one
    if (core::through1257(t) != t) return {};
    return t;
}

TPrQRDrelmark::TPrQRDrelmark(db::Connection& db)
    : TParvDrukasForma(db, QStringLiteral("PrQRDrelmark"), QStringLiteral("Pavadzīmes QR kods")) {
    // The head query gives no row when the series names no product; the page is still printed
    // then.
    QuickRep1.printIfEmpty = true;
    // The product is joined by the :PRODUKTS parameter alone, not by a column of the transfer. It
    // and its order are required, so without either the whole row is missing; the product's goods
    // card, the client and the department may be absent.
    ReportSQL.setSelectSql(QStringLiteral(
        "SELECT O.NUMURS, O.GNOS PROJEKTS, K.GNOS PRODUKTS, P.GNOS_MAJA, P.ADRESE, C.GNOS KLIENTS, "
        "H.KOMENTARS, "
        "H.NR_PAVADZ, N.ADRESE NOADRESE FROM O_PARPAV H JOIN O_DRELMARK_PRODUKTS P ON P.ISN = :PRODUKTS JOIN "
        "O_DRELMARK_PASUT_HD O ON O.ISN = P.ISDRELMARKPASUTHD LEFT JOIN N_KLPREC K ON K.ISN = P.ISPRODUKTS "
        "LEFT "
        "JOIN N_KLIENT C ON C.ISN = O.ISKLIENT LEFT JOIN N_DEPART N ON N.ISN = H.ISNODALANO WHERE H.ISN = "
        ":ISN"));
    rep::Band* t = QuickRep1.addBand(rep::BandKind::Title, QStringLiteral("TitleBand1"), 30);
    t->addImage(QStringLiteral("QRImageLogo"), 0, 0, 190, 28);
    rep::Band* d = QuickRep1.addBand(rep::BandKind::Detail, QStringLiteral("DetailBand1"), 80);
    d->addQr(QStringLiteral("QRKods"), 0, 0, 75);
    rep::Element* kods =
        d->addLabel(QStringLiteral("lbKodsSanemsanai"), 80, 0, 110, 6, QStringLiteral("KODS SAŅEMŠANAI"));
    kods->font = rep::defaultFont(12, true);
    const struct {
        const char* vards;
        const char* prefikss;
        const char* lauks;
    } lauki[] = {{"DTProjekts", "Projekta nosaukums : ", "PROJEKTS"},
                 {"DTAdreseNo", "Adrese No : ", "NOADRESE"},
                 {"DTAdreseUz", "Adrese Uz : ", "ADRESE"},
                 {"DTPPRNr", "PPR Nr : ", "NR_PAVADZ"}};
    double y = 10;
    // The four fields stand 7 apart, at 10, 17, 24 and 31.
    for (const auto& l : lauki) {
        rep::Element* e = d->addField(QLatin1String(l.vards), 80, y, 110, 5, QLatin1String(l.lauks));
        e->font = rep::defaultFont(10);
        e->stretch = true;
        // Captured by value, so each handler keeps its own prefix after the loop ends.
        const QString prefikss = QString::fromUtf8(l.prefikss);
        // printed with its prefix only when it holds a text
        e->onPrint = [e, prefikss](QString& teksts) {
            // Tested before the prefix is added, since afterwards the text is never empty. It is
            // set both ways at each print, so a field hidden once comes back when it has a text
            // again.
            e->enabled = !teksts.isEmpty();
            teksts = prefikss + teksts;
        };
        y += 7;
    }
}

void TPrQRDrelmark::QuickRep1BeforePrint() {
    // A run value, when given, replaces the member; otherwise the number set by the caller stays.
    if (const QVariant v = Parametrs(QStringLiteral("PavadzISN")); v.isValid()) PavadzISN = v.toInt();
    db::Connection& c = Savienojums();
    db::Transaction* tr = &Savienojums().shared();
    QuickRep1.element(QStringLiteral("QRImageLogo"))->image =
        QImage::fromData(Isi(QStringLiteral("ISILOGO")).toBytes());
    // the series holds the product row's key; any other text names none
    bool ok = false;
    // A series " 417 " gives key 417. "AB12", an empty series or a missing transfer leaves ok
    // false, and -1 is passed below; toInt alone returns 0 there, which could not be told from a
    // real "0".
    const int produkts =
        db::scalar<QString>(c, QStringLiteral("SELECT PZ_SERIJA FROM O_PARPAV WHERE ISN = :ISN"),
                            {{"ISN", PavadzISN}}, QString(), tr)
            .trimmed()
            .toInt(&ok);
    // Closed first, so a repeated run reads the new transfer and not the rows of the last one.
    ReportSQL.close();
    ReportSQL.setConnection(c, tr);
    ReportSQL.setParam(QStringLiteral("ISN"), PavadzISN);
    ReportSQL.setParam(QStringLiteral("PRODUKTS"), ok ? produkts : -1);
    ReportSQL.open();
    ReportSQL.first();
    ParvQRDati dati;
    dati.Parvietosana = PavadzISN;
    dati.Produkts = ReportSQL.field(u"PRODUKTS").asString();
    dati.Projekts = ReportSQL.field(u"PROJEKTS").asString();
    dati.ProjektaNumurs = ReportSQL.field(u"NUMURS").asString();
    dati.Maja = ReportSQL.field(u"GNOS_MAJA").asString();
    dati.Galamerkis = ReportSQL.field(u"ADRESE").asString();
    dati.Izsutisana = ReportSQL.field(u"NOADRESE").asString();
    dati.Komentars = ReportSQL.field(u"KOMENTARS").asString();
    // DISTINCT includes the card's key: a card on several lines appears once, while two cards with
    // equal name and article both stay. No order is set, so the sequence of goods is up to the
    // database.
    db::Query p(
        c,
        QStringLiteral("SELECT DISTINCT K.GNOS, K.ARTIKULS, K.ISN FROM O_PARPRC L JOIN N_KLPREC K ON K.ISN = "
                       "L.ISPRECE WHERE L.ISPARVPAV = :ISN"),
        tr);
    p.setParam(u"ISN", PavadzISN);
    for (p.open(); !p.eof(); p.next()) {
        const QString artikuls = p.field(1).asString();
        dati.Preces << p.field(0).asString() + QLatin1Char(',') +
                           (artikuls.isEmpty() ? QString() : artikuls + QLatin1Char(' '));
    }
    // Set last, once both the head values and the goods are in dati.
    QuickRep1.element(QStringLiteral("QRKods"))->caption = ParvQRTeksts(dati);
}
