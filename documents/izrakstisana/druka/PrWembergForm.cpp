/*
 * Prints a transport invoice on top of the currency invoice, with an extra title block for route,
 * dates, cargo and vehicle and a closing band with payment terms. The constructor asks the base
 * query for the additional waybill columns and lays out the elements; Dala then fills those not
 * bound to a column. KokmaterialuRekins switches the invoice to the sum without VAT, and Eiro
 * decides how the amount in words is made. Both are read during the run, not at construction.
 */
#include "documents/izrakstisana/druka/PrWembergForm.h"

#include "common/data/Kludas.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/output/DrukasSesija.h"
#include "common/output/Sumlat.h"
#include "platform/core/NumberFormat.h"

// These columns are added to the base's query, and both the bound fields below and Dala read them
// by name. A new title element that shows another waybill column may need that column added here
// first.
TPrWemberg::TPrWemberg(db::Connection& db)
    : TValutasRekins(db, QStringLiteral("PrWemberg"),
                     QStringLiteral("O_PAVOUT.MARSRUTS_NO, O_PAVOUT.MARSRUTS_UZ, O_PAVOUT.TRANSP_DAT_NO, "
                                    "O_PAVOUT.TRANSP_DAT_LIDZ, O_PAVOUT.TRANSP_DOK, O_PAVOUT.KRAVAS_VEIDS, "
                                    "O_PAVOUT.KRAVAS_SVARS, O_PAVOUT.KRAVAS_APJOMS, O_PAVOUT.PREC_KRED, "
                                    "O_PAVOUT.PREC_DEB, O_PAVOUT.PRPVN_DEB, O_PAVOUT.PRPVN_KRED"),
                     QStringLiteral("#0.0")) {
    Sasaistit("KokmaterialuRekins", &KokmaterialuRekins);
    for (const char* f : {"TRANSP_DAT_NO", "TRANSP_DAT_LIDZ"})
        ReportSQL.setDisplayFormat(QString::fromLatin1(f), QStringLiteral("dd.mm.yyyy"));
    const QFont f9 = rep::defaultFont(9);
    rep::Band* t = VirsrakstaJosla(84);
    // Each call makes one caption and value pair on its own row. A null field leaves the value
    // unbound, and Dala sets the captions of shMarsruts, shTranspDat, shSoferis, shKravasSvars and
    // QRDBText17. The captions go through fromUtf8 because they hold Latvian letters that
    // fromLatin1 would garble.
    auto lauks = [&](const char* cap, const char* capText, const char* name, const char* field, double y) {
        return ParakstsUnLauks(t, cap, QString::fromUtf8(capText), name, 0, y, 55, 134, field);
    };
    lauks("lbMaksatajsCap", "Maksātājs", "DTKlients", "KLIENTS", 15)->font = rep::defaultFont(9, true);
    lauks("lbAdreseCap", "Juridiskā adrese", "DTAdrese", "ADRESE", 19.5);
    lauks("lbSanAdrCap", "Saņem.adrese", "QRDBText16", nullptr, 24);
    lauks("lbRegNrCap", "Reģistrācijas Nr.", "DTRegNr", "REGNR", 28.5);
    lauks("lbPvnCap", "PVN Nr.", "DTPvnKods", "PVNKODS", 33);
    lauks("lbMarsrutsCap", "Transporta pakalpojumi maršrutā :", "shMarsruts", nullptr, 39);
    lauks("lbTranspDatCap", "Transportēšanas datums:", "shTranspDat", nullptr, 43.5);
    lauks("lbDokCap", "Dokumenti:", "DTTranspDok", "TRANSP_DOK", 48);
    lauks("lbAutoCap", "Automašīnas Nr :", "shSoferis", nullptr, 52.5);
    lauks("lbKravaCap", "Kravas veids :", "DTKravasVeids", "KRAVAS_VEIDS", 57);
    lauks("lbSvarsCap", "Kravas svars :", "shKravasSvars", nullptr, 61.5);
    lauks("lbApjomsCap", "Kravas apjoms :", "DTKravasApjoms", "KRAVAS_APJOMS", 66);
    lauks("lbAtzimesCap", "Speciālas atzīmes :", "QRDBText17", nullptr, 70.5);

    // SummaryBand1 has to exist already from the base constructor; the child band hangs below it,
    // so these texts follow the totals.
    rep::Band* b = QuickRep1.band(QStringLiteral("SummaryBand1"))->addChild(QStringLiteral("bndBeigas"), 36);
    ParakstsUnLauks(b, "lbApmTerminsCap", QStringLiteral("Apmaksas termiņš"), "DTApmLidz", 0, 1, 35, 40,
                    "APM_LIDZ");
    rep::Element* k = b->addLabel(
        QStringLiteral("lbBankasIzdevumi"), 0, 6, 190, 4.5,
        QStringLiteral("Bankas izdevumus sedz MAKSĀTĀJS. Nemaksāšanas gadījumā bankas izdevumu summa tiks "
                       "pieskaitīta turpmākajiem rēķiniem! Soda nauda par kavējumu 0,5 % par katru nokavēto "
                       "dienu."));
    k->font = f9;
    k->stretch = true;
    for (const auto& [nos, y, teksts] :
         {std::tuple{"QRLabel15", 17.0, ""},
          std::tuple{"lbParaksts", 22.0, "Paraksts _____________________________"},
          std::tuple{"DatVardIzsniedza", 27.0, ""}})
        b->addLabel(QString::fromLatin1(nos), 0, y, 90, 4.5, QString::fromUtf8(teksts))->font = f9;
}

void TPrWemberg::Dala() {
    el("TitleTXT")->caption = QStringLiteral("Rēķins Nr ") + rinda("PZ_SERIJA").toString() +
                              QLatin1Char(' ') + rinda("NR_PAVADZ").toString();
    // A NULL date becomes an empty string, so a waybill with neither date prints just the dash
    // between them. The month is upper-case MM because Qt reads lower-case mm as minutes, unlike
    // the display format set in the constructor.
    auto datums = [&](const char* f) {
        const db::Value v = rinda(f);
        return v.isNull() ? QString() : v.toDateTime().date().toString(QStringLiteral("dd.MM.yyyy"));
    };
    el("shMarsruts")->caption =
        rinda("MARSRUTS_NO").toString() + QLatin1Char('-') + rinda("MARSRUTS_UZ").toString();
    el("shTranspDat")->caption = datums("TRANSP_DAT_NO") + QLatin1Char('-') + datums("TRANSP_DAT_LIDZ");
    el("shKravasSvars")->caption = rinda("KRAVAS_SVARS").toString() + QStringLiteral(" kg");
    // For a timber invoice the legal reference takes the place of the waybill's comment, which is
    // then not printed in this element.
    el("QRDBText17")->caption =
        KokmaterialuRekins ? QStringLiteral("PVN likuma 13.2 pants") : rinda("KOMENTARS").toString();
    // The driver text typed on the waybill wins. Only when it is empty are the vehicle's two
    // numbers looked up and joined, for example A1 / B2.
    QString soferis = rinda("SOFERIS").toString();
    if (soferis.isEmpty()) {
        const int m = rinda("ISMASINA").toInt();
        soferis =
            GetNotUseString(Savienojums(), QStringLiteral("N_MASINA"), m, QStringLiteral("VALSTS_NR")) +
            QStringLiteral(" / ") +
            GetNotUseString(Savienojums(), QStringLiteral("N_MASINA"), m, QStringLiteral("PIEKEBES_NR"));
    }
    el("shSoferis")->caption = soferis;
    const QStringList konti = PavadzimesKontejumuRindas(Savienojums(), PavadzISN, !Eiro);
    // value() gives an empty string when the list is shorter than expected, so a waybill without
    // postings leaves these captions blank, where at() would require the entry to exist.
    el("shSummaKonti")->caption = konti.value(0);
    el("shPVNKonti")->caption = konti.value(1);
    // the timber invoice asks for the sum without VAT
    el("lbSummaArPVN")->caption =
        KokmaterialuRekins ? QStringLiteral("Apmaksāt") : QStringLiteral("Summa ar PVN (EUR):");
    // Vardiem picks its column by the same switch, so in Eiro mode the amount in figures and the
    // amount in words agree; change the two together.
    el("DTKopsumma")->field = KokmaterialuRekins ? QStringLiteral("BEZPVNSUMMA") : QStringLiteral("KOPSUMMA");
}

QString TPrWemberg::Vardiem() const {
    if (!Eiro) return TValutasRekins::Vardiem();
    return SumLat(rinda(KokmaterialuRekins ? "BEZPVNSUMMA" : "KOPSUMMA").toDouble(), QStringLiteral("EUR"),
                  QString());
}

// The rate is written with seven fixed decimals, trailing zeros included.
QString TPrWemberg::EiroVardiem() const {
    return TValutasRekins::EiroVardiem() + QStringLiteral(" Kurss=") + core::formatFloat(u"0.0000000", Kurss);
}

// The bare throw passes on the exception currently being handled, so this may only be called from
// inside a catch block; with none active the program would terminate.
void TPrWemberg::VarduKluda(const core::Error& e, bool galvena) {
    if (!galvena) throw; // only the main line is handled here
    FormasKluda(*this, QStringLiteral("TPrWemberg::shSumValutaPrint"),
                TranslateLine(QStringLiteral("To_parpav"), QStringLiteral("CreateO_PAVADZSQL_M1"),
                              QStringLiteral("Kļūda:\n")) +
                    e.message());
}
