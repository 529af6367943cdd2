/*
 * Supplies the shared parts of English-language invoices: the page header, the seller and buyer
 * block, the discount, and the signatures. A derived form calls these builders while laying out
 * its bands and passes its own captions and positions. Most texts that need more than one column
 * are not set then; they are computed in onPrint hooks from the current record, so they follow the
 * data as the report runs. QuickRep1BeforePrint adds the logo to the image that Galva creates.
 */
#include "documents/izrakstisana/druka/PardevejaRekins.h"

#include "common/data/Tiesibas.h"
#include "common/data/Vaicajumi.h"
#include "platform/core/NumberFormat.h"
#include "platform/report/Format.h"

#include <cmath>

// The first filled address wins: the free-text one, then the second address, then the main one. If
// all are empty the result is empty.
QString RekinaPiegadesAdrese(const QString& brivaAdrese, const QString& adrese2, const QString& adrese) {
    if (!brivaAdrese.isEmpty()) return brivaAdrese;
    return adrese2.isEmpty() ? adrese : adrese2;
}

// Total 120, net 110 and no other costs give 10, printed "10.00" with "#0.00". A gap under one
// cent gives an empty text. The sign is dropped, so a surcharge prints like a discount of the same
// size.
QString RekinaAtlaide(double kopa, double neto, double citas, QStringView formats) {
    const double d = kopa - neto + citas;
    return std::abs(d) >= 0.01 ? core::formatFloat(formats, std::abs(d)) : QString();
}

TPardevejaRekins::TPardevejaRekins(db::Connection& db, const QString& name, const QString& caption)
    : TSutitajaForma(db, name, caption) {
    QuickRep1.previewZoom = rep::PreviewZoom::PageWidth;
    ReportSQL.addCalcField(QStringLiteral("ShPavVal"), db::FieldType::Text, 5);
    // An empty currency on the record is shown as EUR. The hook needs PAVADZ_VAL in the form's
    // query.
    ReportSQL.onCalcFields = [](db::DataSet& ds) {
        const QString v = ds.field(QStringLiteral("PAVADZ_VAL")).asString();
        ds.field(QStringLiteral("ShPavVal")).setValue(v.isEmpty() ? QStringLiteral("EUR") : v);
    };
}

void TPardevejaRekins::QuickRep1BeforePrint() {
    TSutitajaForma::QuickRep1BeforePrint();
    // The image must exist by now, so a form has to call Galva, or add an image of that name,
    // before it prints.
    el("QRDBImage1")->image = QImage::fromData(Isi(QStringLiteral("ISILOGO")).toBytes());
}

// The title is read as Latin-1, unlike the captions in Puses, which are read as UTF-8, so it must
// not hold letters outside Latin-1.
void TPardevejaRekins::Galva(const char* virsraksts, bool arPasutijumu) {
    const QFont f9 = rep::defaultFont(9);
    rep::Band* g = QuickRep1.addBand(rep::BandKind::PageHeader, QStringLiteral("PageHeaderBand1"), 22);
    g->addImage(QStringLiteral("QRDBImage1"), 0, 0, 50, 14);
    g->addSysData(QStringLiteral("QRSysPage"), 150, 0, 40, 4.5, rep::SysDataKind::PageNumber,
                  QStringLiteral("Page : "))
        ->align = Qt::AlignRight | Qt::AlignTop;
    if (arPasutijumu) {
        g->addLabel(QStringLiteral("lbOrder"), 60, 1, 15, 4.5, QStringLiteral("Order"))->font = f9;
        g->addField(QStringLiteral("DTPasutNr"), 76, 1, 60, 4.5, QStringLiteral("PASUT_NR"))->font = f9;
    }
    const QFont virs = rep::defaultFont(12, true);
    g->addLabel(QStringLiteral("lbInvoice"), 60, 9, 27, 6, QString::fromLatin1(virsraksts))->font = virs;
    Numurs(g, "NR_PAVADZ", 88, 9, 52)->font = virs;
    g->addLabel(QStringLiteral("lbDate"), 142, 10, 14, 4.5, QStringLiteral("Date :"))->font = f9;
    g->addField(QStringLiteral("DTDatums"), 157, 10, 33, 4.5, QStringLiteral("DATUMS"))->font = f9;
}

// w is the width of the whole row: a caption of 28 in the left half or 22 from x = 100 on, a gap
// of 1, and the rest for the value. At x 0 and width 125 the value gets 96; at x 126 and width 64
// it gets 41.
rep::Element* TPardevejaRekins::Rinda(rep::Band* t, const char* paraksts, const char* nos, double x, double y,
                                      double w, const char* lauks) {
    const double pw = x < 100 ? 28 : 22;
    rep::Element* e = ParakstsUnLauks(t, (QByteArray(nos) + "Caption").constData(),
                                      QString::fromUtf8(paraksts), nos, x, y, pw, w - pw - 1, lauks);
    e->stretch = true;
    return e;
}

// Places the seller's rows, then the buyer's and the carrier, moving y down as it goes. The result
// is the first free position below, 47 under the y passed in, for the caller to continue from.
double TPardevejaRekins::Puses(rep::Band* t, double y, const PusuParaksti& p, const char* banka,
                               const char* konts) {
    const QFont f9 = rep::defaultFont(9);
    // Uses the same widths as Rinda, so the seller's and buyer's columns line up. Each value is
    // given two sources, a firm setting and a client column.
    auto pardevejs = [&](const char* paraksts, const char* nos, const char* firmas, const char* klienta,
                         double x, double w) {
        const double pw = x < 100 ? 28 : 22;
        t->addLabel(QString::fromLatin1(nos) + QStringLiteral("Caption"), x, y, pw, 4.5,
                    QString::fromUtf8(paraksts))
            ->font = f9;
        SutitajaLauks(t, nos, firmas, klienta, x + pw + 1, y, w - pw - 1)->font = f9;
    };
    pardevejs(p.pardevejs, "PIEG_NOS", "ISIORGNOS", "GNOS", 0, 125);
    pardevejs(p.kods, "PIEG_PVNKODS", "ISINOD_NR", "PVNKODS", 126, 64);
    y += 5;
    pardevejs(p.adrese, "PIEG_ADRESE", "ISIORGADR", "ADRESE", 0, 190);
    y += 5;
    pardevejs(p.adrese2, "PIEG_ADRESE2", "ISIORGTIRADR", "ADRESE2", 0, 190);
    y += 5;
    t->addLabel(QStringLiteral("PIEG_BANKCaption"), 0, y, 28, 4.5, QStringLiteral("Bank:"))->font = f9;
    rep::Element* b = t->addLabel(QStringLiteral("PIEG_BANK"), 29, y, 96, 4.5, QString());
    b->font = f9;
    const QString firmasBanka = QString::fromLatin1(banka);
    // The bank name needs its own hook because for another client it is two lookups away: the
    // client's ISBANKA, then that bank's name. The setting's name is captured as a QString copy,
    // so the hook does not depend on the banka pointer after this method returns.
    b->onPrint = [this, firmasBanka](QString& s) {
        const int k = SutitajaKlients();
        s = k == 0 ? Isi(firmasBanka).toString()
                   : GetNotUseString(Savienojums(), QStringLiteral("N_BANKA"),
                                     GetNotUseString(Savienojums(), QStringLiteral("N_KLIENT"), k,
                                                     QStringLiteral("ISBANKA"))
                                         .toInt(),
                                     QStringLiteral("GNOS"));
    };
    pardevejs("Bank account:", "PIEG_BANK_ACCOUNT", konts, "KONTS", 126, 64);
    y += 6;
    Rinda(t, p.pircejs, "DTKlients", 0, y, 125, "KLIENTS");
    Rinda(t, p.kods, "DTPvnKods", 126, y, 64, "PVNKODS");
    y += 5;
    Rinda(t, p.pircejaAdrese, "DTAdrese", 0, y, 190, "ADRESE");
    y += 5;
    // No column is named, since the address is chosen among three when the row prints.
    Rinda(t, p.piegade, "SanTirdzAdrese1", 0, y, 190)->onPrint = [this](QString& s) {
        s = RekinaPiegadesAdrese(rinda("ADRESEFREE").toString(), rinda("ADRESE2").toString(),
                                 rinda("ADRESE").toString());
    };
    y += 5;
    Rinda(t, "Bank:", "DTBanka", 0, y, 125, "BANKASNOS");
    Rinda(t, "Bank account:", "DTKonts", 126, y, 64, "KONTS");
    y += 6;
    Rinda(t, "Forwarder :", "shSoferis", 0, y, 190)->onPrint = [this](QString& s) {
        s = MasinasTeksts(Savienojums(), rinda("ISMASINA").toInt(), rinda("SOFERIS").toString());
    };
    return y + 5;
}

rep::Element* TPardevejaRekins::Numurs(rep::Band* b, const char* nos, double x, double y, double w) {
    rep::Element* e = b->addLabel(QString::fromLatin1(nos), x, y, w, 6, QString());
    e->onPrint = [this](QString& s) {
        s = rinda("PZ_SERIJA").toString() + QLatin1Char('-') + rinda("NR_PAVADZ").toString();
    };
    return e;
}

rep::Element* TPardevejaRekins::Izsniedzejs(rep::Band* b, const char* nos, double x, double y, double w) {
    rep::Element* e = b->addLabel(QString::fromLatin1(nos), x, y, w, 4.5,
                                  QStringLiteral("Name, surname: ___________________________"));
    e->font = rep::defaultFont(9);
    // The underscores set as the caption stay for handwriting unless the user's name is known.
    e->onPrint = [this](QString& s) {
        const QString vards = LietotajaInfo(Savienojums(), LietotajaVards, 1);
        if (!vards.isEmpty()) s = QStringLiteral("Name, surname : ") + vards;
    };
    return e;
}

rep::Element* TPardevejaRekins::Atlaide(rep::Band* b, const char* nos, double x, double y, double w,
                                        const char* kopa, const char* neto, const char* citas,
                                        const char* formats) {
    rep::Element* e = b->addLabel(QString::fromLatin1(nos), x, y, w, 4.5, QString());
    e->align = Qt::AlignRight | Qt::AlignTop;
    // The raw pointers are captured, not copies, so the arguments must outlive the report, as
    // string literals do. The total's printedText is read, so that element has to print before
    // this one.
    e->onPrint = [this, kopa, neto, citas, formats](QString& s) {
        // the total as it was printed, so the discount agrees with the page
        s = RekinaAtlaide(rep::parseNumber(el(kopa)->printedText), rinda(neto).toDouble(),
                          rinda(citas).toDouble(), QString::fromLatin1(formats));
    };
    return e;
}

// Offsets count from y, and the last row ends 30.5 below it, so the band needs that much room. The
// element names are fixed, which allows one such block per form, and the query must supply DATUMS
// and DAT_ATKR.
void TPardevejaRekins::Paraksti(rep::Band* b, double y, const char* izsniedza, const char* pienema,
                                const char* datumaTeksts) {
    const QFont f9 = rep::defaultFont(9);
    auto teksts = [&](const char* nos, double x, double ty, double w, const char* t) {
        b->addLabel(QString::fromLatin1(nos), x, y + ty, w, 4.5, QString::fromUtf8(t))->font = f9;
    };
    teksts("lbIssued", 0, 0, 90, izsniedza);
    teksts("lbAccepted", 100, 0, 90, pienema);
    Izsniedzejs(b, "QRLabel39", 0, y + 5, 95);
    teksts("lbVardsPien", 100, 5, 90, "Name, surname: ___________________________");
    b->addField(QStringLiteral("DTIzsnDatums"), 0, y + 11, 25, 4.5, QStringLiteral("DATUMS"))->font = f9;
    teksts("lbIzsnDatums", 26, 11, 40, datumaTeksts);
    teksts("lbGads", 100, 11, 90, "20__.year _________________________________");
    teksts("lbIzsniedza", 0, 17, 95, "Issued ___________________________________");
    teksts("lbPienema", 100, 17, 90, "Accepted _________________________________");
    teksts("lbParaksts1", 30, 21.5, 30, "(signature)");
    teksts("lbParaksts2", 130, 21.5, 30, "(signature)");
    b->addField(QStringLiteral("DTDatAtkr"), 0, y + 26, 25, 4.5, QStringLiteral("DAT_ATKR"))->font = f9;
    teksts("lbDatAtkr", 26, 26, 40, "/delivery date/");
}
