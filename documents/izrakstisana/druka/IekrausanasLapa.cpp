/*
 * Lays out the title and summary bands of the loading lists and builds the column list of their
 * lines query. The title's fields print columns by alias, so KLIENTS, ADRESE, SOFERIS, KOMENTARS,
 * NR_PAVADZ and DATUMS must keep their names in RinduKolonnas and in RindasSakums. The firm's
 * texts do not come from that query: FirmasTeksts reads them from the settings at print time.
 */
#include "documents/izrakstisana/druka/IekrausanasLapa.h"

// The language also picks the paper: Latvian lists use the 305 mm page, English ones A4.
TIekrausanasLapa::TIekrausanasLapa(db::Connection& db, const QString& name, bool latviski)
    : TIepakosanasForma(db, name, QStringLiteral("IEKRAUŠANAS LAPA"), latviski ? Lapa::Gara : Lapa::A4),
      m_latviski(latviski) {
    ReportSQL.setDisplayFormat(u"LITRAZA", QStringLiteral("#0"));
}

// Positions are in mm from the band's top. The waybill comment starts at 42 and is 4.5 high, so it
// ends at 46.5 and needs the 50 mm band; without it the last row ends at 40 and 44 is enough.
void TIekrausanasLapa::Virsraksts(bool arKomentaru) {
    const bool lv = m_latviski;
    rep::Band* t =
        QuickRep1.addBand(rep::BandKind::Title, QStringLiteral("TitleBand1"), arKomentaru ? 50 : 44);
    const QFont f9 = rep::defaultFont(9), f9b = rep::defaultFont(9, true);
    auto uzraksts = [&](const char* nos, const char* teksts, double x, double y, double w) {
        t->addLabel(QString::fromLatin1(nos), x, y, w, 4.5, QString::fromUtf8(teksts))->font = f9;
    };
    auto lauks = [&](const char* nos, const char* field, double x, double y, double w) {
        rep::Element* e = t->addField(QString::fromLatin1(nos), x, y, w, 4.5, QString::fromLatin1(field));
        e->font = f9;
        return e;
    };
    if (!lv) {
        FirmasTeksts(t, "shGnos", "ISIORGNOS", 0, 0, 120, 7)->font = rep::defaultFont(14, true);
        uzraksts("lbTel", "Tel:", 130, 1, 10);
        FirmasTeksts(t, "QRLabel8", "ISIORGTEL", 141, 1, 49)->font = f9;
    }
    t->addLabel(QStringLiteral("lbVirsraksts"), 0, 9, 75, 6,
                lv ? QStringLiteral("IEKRAUŠANAS LAPA") : QStringLiteral("PACKING LIST for INVOICE"))
        ->font = rep::defaultFont(12, true);
    lauks("DTNrPavadz", "NR_PAVADZ", 76, 10, 40)->font = rep::defaultFont(11, true);
    uzraksts("lbDatums", lv ? "Datums :" : "Date :", 130, 10, 15);
    lauks("DTDatums", "DATUMS", 146, 10, 44);
    if (lv) {
        uzraksts("lbLaiks", "plkst.:", 130, 14.5, 15);
        t->addSysData(QStringLiteral("shLaiks"), 146, 14.5, 44, 4.5, rep::SysDataKind::Time)->font = f9;
    }
    uzraksts("lbSutitajs", lv ? "Nosūtītājs :" : "Sender :", 0, 20, 25);
    FirmasTeksts(t, "QRLabel11", "ISIORGNOS", 26, 20, 80)->font = f9b;
    FirmasTeksts(t, "QRLabel15", "ISIORGADR", 26, 24.5, 80)->font = f9;
    uzraksts("lbPilnvarotais", lv ? "Pilnvarotais : " : "Commission : ", 110, 20, 28);
    lauks("DTSoferis", "SOFERIS", 139, 20, 51);
    uzraksts("lbSanemejs", lv ? "Saņēmējs :" : "Delivery :", 0, 31, 25);
    lauks("DTKlients", "KLIENTS", 26, 31, 164)->font = f9b;
    lauks("DTAdrese", "ADRESE", 26, 35.5, 164)->stretch = true;
    if (arKomentaru) lauks("DTKomentars", "KOMENTARS", 0, 42, 190)->stretch = true;
}

void TIekrausanasLapa::KopejaisSvars(rep::Band* summary, double y) {
    const QFont f9b = rep::defaultFont(9, true);
    summary->addLabel(QStringLiteral("lbKopaKg"), 100, y, 40, 4.5, QStringLiteral("TOTAL KG :"))->font = f9b;
    // LITRAZA is already multiplied by the quantity in RinduKolonnas, so the sum adds it as it
    // stands: 4 pieces of 5 and 2 of 10 give 20 + 20 = 40.
    rep::Sum* litri = QuickRep1.addSum(QStringLiteral("sumKopaKg"), QStringLiteral("LITRAZA"));
    summary->addSum(QStringLiteral("QRExprKopaKg"), 141, y, 30, 4.5, litri, QStringLiteral("#0"))->font = f9b;
    summary
        ->addLabel(QStringLiteral("lbPakas"), 100, y + 5, 60, 4.5, QStringLiteral("QUANTITY PACKAGES CNT.:"))
        ->font = f9b;
}

// Both arguments are pasted in unchanged, so a non-empty one must start with its own comma, as in
// ", O_PRCOUT.CENA". The text has no SELECT; LapasSql adds it.
QString TIekrausanasLapa::RinduKolonnas(const QString& pecKomentara, const QString& beigas) {
    return RindasSakums() + CenaArPvn() +
           QStringLiteral(
               " CENA, N_KLPREC.LITRAZA*O_PRCOUT.DAUDZUMS LITRAZA, N_KLPREC.ARTIKULS, N_KLIENT.GNOS KLIENTS, "
               "N_KLIENT.ADRESE, O_PAVOUT.KOMENTARS, O_PAVOUT.SOFERIS, O_PRCOUT.PRECKOMENT") +
           pecKomentara + QStringLiteral(", O_PAVOUT.KOPSUMMA") + beigas;
}
