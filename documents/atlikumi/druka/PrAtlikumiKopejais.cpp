/*
 * Holds the layout and query parts that both print forms of an act call. LapasGalva(),
 * AktaVirsraksts() and TuksaBeiga() belong in the constructor, since they add bands and elements;
 * Sagatavot() belongs in each run and fills elements that already exist, so LapasGalva() must have
 * been called before it. Kartiba() turns a stored sort text into what follows ORDER BY.
 */
#include "documents/atlikumi/druka/PrAtlikumiKopejais.h"
#include "common/logi/Izskats.h"
#include "common/output/DrukasSesija.h"
#include "documents/atlikumi/AtlikumiDati.h"

namespace atlikumi_druka {

namespace {
constexpr double kPlatums = 190;
}

void LapasGalva(rep::Report& r) {
    // an act without lines still prints its headings
    r.printIfEmpty = true;
    const QFont f8 = rep::defaultFont(8);
    rep::Band* g = r.addBand(rep::BandKind::PageHeader, QStringLiteral("PageHeaderBand1"), 12);
    // Left empty here; Sagatavot() finds the label by this name and puts in the firm's name.
    g->addLabel(QStringLiteral("QRLabel6"), 0, 0, 120, 5, {})->font = rep::defaultFont(10);
    g->addSysData(QStringLiteral("QRSysData1"), 130, 0, 60, 4, rep::SysDataKind::DateTime,
                  QStringLiteral("Drukāts : "))
        ->font = f8;
    g->addSysData(QStringLiteral("QRSysData2"), 130, 4.5, 60, 4, rep::SysDataKind::PageNumber,
                  QStringLiteral("Lappuse : "))
        ->font = f8;
}

rep::Band* AktaVirsraksts(rep::Report& r, const QString& labaPuse, const QString& labaPusesVards) {
    const QFont f10 = rep::defaultFont(10), b10 = rep::defaultFont(10, true);
    rep::Band* t = r.addBand(rep::BandKind::Title, QStringLiteral("TitleBand1"), 18);
    // Each row is a caption from 0 to 55 and a bold field from 56 to 136, named "db" plus its
    // column, for example dbDATUMS. The captions hold Latvian letters, hence fromUtf8.
    const auto rinda = [&](const char* nosaukums, const char* teksts, const char* lauks, double y) {
        t->addLabel(QString::fromLatin1(nosaukums), 0, y, 55, 4.5, QString::fromUtf8(teksts))->font = f10;
        t->addField(QStringLiteral("db") + QString::fromLatin1(lauks), 56, y, 80, 4.5,
                    QString::fromLatin1(lauks))
            ->font = b10;
    };
    rinda("QRLabel1", "Inventarizācijas akta Nr.", "NR_PAVADZ", 0);
    rinda("QRLabel2", "Inventarizācijas akta datums", "DATUMS", 5);
    rinda("QRLabel3", "Nodaļa/Noliktava", "NODALA", 10);
    // Runs from 137 to 190, so the right-aligned text ends level with the page header and clears
    // the fields, which stop at 136.
    rep::Element* l = t->addLabel(labaPusesVards, 137, 0, kPlatums - 137, 4.5, labaPuse);
    l->font = f10;
    l->align = Qt::AlignRight | Qt::AlignTop;
    return t;
}

void TuksaBeiga(rep::Band* summary) {
    summary->addChild(QStringLiteral("ChildBand1"), 68);
}

QString Kartiba(const QString& kartiba, const QStringList& tabulas) {
    QHash<QString, QString> kolonnas;
    const QHash<QString, QString>& visas = RinduKolonnas();
    // The table is the part before the dot: a value such as N_KLPREC.ARTIKULS stays only if
    // N_KLPREC is among the tables the form's query joins.
    for (auto i = visas.begin(); i != visas.end(); ++i)
        if (tabulas.contains(i->section(QLatin1Char('.'), 0, 0))) kolonnas.insert(i.key(), i.value());
    return KartibasSql(kartiba, kolonnas, QStringLiteral("O_PRATL_PRC.ISN"));
}

void Sagatavot(TDrukasForma& f, const QString& precesElements) {
    f.QuickRep1.element(QStringLiteral("QRLabel6"))->caption = FormasFirma(f).ISIORGNOS;
    f.QuickRep1.element(precesElements)->charset = IrKrievuFonts(f.Savienojums());
}

} // namespace atlikumi_druka
