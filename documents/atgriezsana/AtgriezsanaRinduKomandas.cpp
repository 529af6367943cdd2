/*
 * Connects the line buttons, menu commands and print buttons of the returns window to their
 * handlers, and holds those handlers. A change of lines follows one path: the marked keys go to a
 * free Atgr function, a refusal comes back as an AtgrKluda whose nr is not 0, and pecRinduMainas
 * then reads the lines again with their buttons and totals. The small windows for certificate,
 * accounts and place write to the Rindas members, and only while a line is being edited. Printing
 * of the return itself starts from tekosaAtgriezsana, where 0 stands for no return and ends the
 * command quietly.
 */
#include "common/data/Accessors.h"
#include "common/data/Kludas.h"
#include "common/data/MainFormDati.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Tiesibas.h"
#include "common/data/Vaicajumi.h"
#include "common/logi/IzkartojumaFails.h"
#include "common/output/Dizainers.h"
#include "common/output/DrukasFormas.h"
#include "common/output/Fword.h"
#include "common/output/Izvietojums3DAtskaite.h"
#include "common/output/VisionIeraksti.h"
#include "documents/atgriezsana/AtgrPrecGramatForm.h"
#include "documents/atgriezsana/AtgrRinduDarbibas.h"
#include "documents/atgriezsana/AtgrSablons.h"
#include "documents/atgriezsana/AtgrVision.h"
#include "documents/atgriezsana/AtgriesanaSertifForm.h"
#include "documents/atgriezsana/AtgriezsanaForm.h"
#include "documents/atgriezsana/PardotVisuAtgrForm.h"
#include "documents/atgriezsana/PrAtgriezsanaForm.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Actions.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Messages.h"
#include "sesija/Kludas.h"
#include "sesija/Tiesibas.h"
#include "sesija/Vaicajumi.h"
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

// Komandas->on ties a handler to a command name, so these strings are the link to whatever raises
// the command and have to change on both sides together. Two handlers serve two commands each:
// Kredtrins1Click is told them apart by a flag, Akcizes1Click by the name of the form to print.
void TAtgriezsana::savienotRinduKomandas() {
    connect(btSertif, &QPushButton::clicked, this, [this] { btSertifClick(); });
    connect(btGramatosana, &QPushButton::clicked, this, [this] { btGramatosanaClick(); });
    connect(bt3DVieta, &QPushButton::clicked, this, [this] { bt3DVietaClick(); });
    connect(btPlZimes, &QPushButton::clicked, this, [this] { btPrintPlZimeClick(); });
    Komandas->on(QStringLiteral("Sadalit3D"), [this] { Zovadesadaltpar3Dvietm1Click(); });
    Komandas->on(QStringLiteral("Atskaite3D"), [this] { N3Dizvietojumaatskaite1Click(); });
    Komandas->on(QStringLiteral("AtminaKopesanai"), [this] { Iezmtszovadeieliktatmi2Click(); });
    Komandas->on(QStringLiteral("KopetUzTekoso"), [this] { Koptiezmtsuztekoopavadzmi1Click(); });
    Komandas->on(QStringLiteral("PardotVisu"), [this] { Prdotvisupavadzmi1Click(); });
    Komandas->on(QStringLiteral("EksportsVISION"), [this] { EksportsuzVISION1Click(); });
    Komandas->on(QStringLiteral("Atgriesana2Artikuls"), [this] { Atgrieanaspavadzmear2artikulu1Click(); });
    Komandas->on(QStringLiteral("Pavadzime9Cena"), [this] { Pavadzmear9cenuunsummu1Click(); });
    Komandas->on(QStringLiteral("Kreditrekins"), [this] { Kredtrins1Click(false); });
    Komandas->on(QStringLiteral("KreditrekinsMainiti"), [this] { Kredtrins1Click(true); });
    Komandas->on(QStringLiteral("TabakasPavadzime"),
                 [this] { Akcizes1Click(DrukasFormasVards("PrAtgrTabaka")); });
    Komandas->on(QStringLiteral("AlkoholaPavadzime"),
                 [this] { Akcizes1Click(DrukasFormasVards("PrAtgrAlkoholaPZ")); });
    connect(BtPrint, &QPushButton::clicked, this, [this] { BtPrintClick(); });
    connect(btPrintSablons, &QPushButton::clicked, this, [this] { btPrintSablonsClick(); });
    Komandas->on(QStringLiteral("ParvietotIezimetas"), [this] { Prvietotvisupavadzmi1Click(); });
}

// The answer follows both the current RinduKartiba and the columns the grid has at the moment, so
// it is worked out at each call and not kept.
QStringList TAtgriezsana::RinduTreknieVirsraksti() const {
    QStringList t;
    for (int i = 0; i < grdO_ATGPRC->columnCount(); ++i)
        if (AtgrRinduVirsrakstsTrekns(grdO_ATGPRC->columnField(i), RinduKartiba))
            t << grdO_ATGPRC->columnField(i);
    return t;
}

void TAtgriezsana::grdO_ATGPRCTitleClick(const QString& lauks) {
    // The order has to be set first, because pecRinduMainas hands RinduKartiba to the query that
    // reads the lines. The 0 keeps the current line selected through the reordering.
    RinduKartiba = AtgrRinduKartibaPecKlikska(lauks);
    pecRinduMainas(0);
    // The number of columns stays the same and only the look of the titles changes, so the model
    // has to announce it; without the signal the view may go on painting the old bold title.
    if (grdO_ATGPRC->dataModel())
        emit grdO_ATGPRC->dataModel()->headerDataChanged(Qt::Horizontal, 0, grdO_ATGPRC->columnCount() - 1);
}

std::optional<QColor> TAtgriezsana::RindasKrasa(const db::DataSet& ds, int row) const {
    // Three things are needed for a colour: the option is on, the line has a code above 0 and the
    // return itself is marked T. A coded line in an ordinary return therefore stays uncoloured.
    if (!Sesija.ATGRCOLOR3FLAG || ds.value(row, u"PVN_REVERSS").toInt() <= 0) return std::nullopt;
    const db::DataSet& g = m_dati->O_PAVADZ;
    if (!g.active() || g.row() < 0 || g.value(g.row(), u"PVN_REVERSS").toString().trimmed() != u"T")
        return std::nullopt;
    // Red sits in the lowest byte and blue in the third, the reverse of the usual RRGGBB notation:
    // 255 gives pure red, 65280 pure green and 16711680 pure blue.
    const int bgr = Sesija.ATGRCOLOR3;
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

// The lines read again on the same line (or `isn`), with the buttons and totals that follow them.
void TAtgriezsana::pecRinduMainas(int isn) {
    const db::DataSet& ds = m_dati->O_PRECE;
    // An isn of 0 means stay on the current line. Its key has to be noted before AtvertRindas
    // replaces the rows, as the old position says nothing about the new ones. A key that is no
    // longer among the lines, for example after a deletion, falls back to the first line. Panel,
    // buttons and totals come last, so that they see the new rows and the new position.
    if (isn == 0 && ds.active() && !ds.isEmpty() && ds.row() >= 0) isn = ds.value(ds.row(), u"ISN").toInt();
    m_dati->AtvertRindas(AktivaAtgriezsana, RinduKartiba);
    if (isn == 0 || !m_dati->O_PRECE.locate(u"ISN", isn)) m_dati->O_PRECE.first();
    rinduPanelisNoRindas();
    IestatitRinduPogas();
    RaditSummas();
}

void TAtgriezsana::btSertifClick() {
    const db::DataSet& ds = m_dati->O_PRECE;
    // Outside editing the window is for looking only, so there has to be a line to look at; during
    // editing it opens even when the list is still empty. Labo tells the window which case it is
    // in, and the certificate is copied back only in the edit case.
    if (!rindaRedige() && (!ds.active() || ds.isEmpty())) return;
    m_sertif->Prece = RindasPrece;
    m_sertif->Sertifikats = RindasSertifikats;
    m_sertif->Labo = rindaRedige();
    m_sertif->showModal(this);
    if (rindaRedige()) RindasSertifikats = m_sertif->Sertifikats;
}

void TAtgriezsana::btGramatosanaClick() {
    if (!rindaRedige()) return;
    // The window object is reused, so both accounts are written before each showing; otherwise it
    // would still hold those of the line shown before. They are read back trimmed, whatever
    // showModal returns.
    m_gramat->DEBETS->setText(RindasDebets);
    m_gramat->KREDITS->setText(RindasKredits);
    m_gramat->showModal(this);
    RindasDebets = m_gramat->DEBETS->text().trimmed();
    RindasKredits = m_gramat->KREDITS->text().trimmed();
}

void TAtgriezsana::bt3DVietaClick() {
    if (!rindaRedige()) return;
    const int k = PickKey(Window("NodalasSar"), this, Rindas3DVieta);
    // A key of 0 leaves the place and its label as they were. Any other key sets both together, so
    // the label always names the place held in Rindas3DVieta.
    if (k == 0) return;
    Rindas3DVieta = k;
    sh3DVieta->setText(GetNotUseString(Sesija, QStringLiteral("N_DEPART"), k, QStringLiteral("GNOS")));
}

void TAtgriezsana::Zovadesadaltpar3Dvietm1Click() {
    if (!TiesibasLabot) {
        paradit(QStringLiteral("o_parpav"), QStringLiteral("ZovadeSadal1"),
                QStringLiteral("Jums nav tiesību mainīt datus !!!"));
        return;
    }
    std::vector<int> rindas;
    // The grid gives 64-bit keys while AtgrSadalit3D takes int, hence the copy.
    for (const qint64 k : grdO_ATGPRC->markedKeys())
        rindas.push_back(int(k));
    try {
        const AtgrKluda k = AtgrSadalit3D(Sesija, m_dati->conn(), rindasGalva(), rindas);
        // The two kinds of failure end differently. A refusal shows its message and returns, with
        // the lines left as they are on screen. An exception goes to MyErrorHandle, and when that
        // returns the lines are still read again, so the grid shows what the database holds by
        // then.
        if (k.nr != 0) {
            paradit(k.forma, k.atslega, k.teksts);
            return;
        }
    } catch (const core::Error& e) {
        MyErrorHandle(Sesija, QStringLiteral("TAtgriezsana::Zovadesadaltpar3Dvietm1Click"), e.message(),
                      e.detail());
    }
    pecRinduMainas(0);
}

void TAtgriezsana::N3Dizvietojumaatskaite1Click() {
    if (AktivaAtgriezsana == 0) return;
    // The places of this return are looked up in the table named by Atgr3DTabula, and the report
    // is opened only on a true answer.
    if (!ramis::Vietas3DAizpilditas(m_dati->conn(), Atgr3DTabula, AktivaAtgriezsana)) return;
    Radit3DIzvietojumu(this, m_dati->conn(), Sesija.LietotajaDati(), Sesija.FirmasDati(), 6,
                       AktivaAtgriezsana);
}

void TAtgriezsana::Iezmtszovadeieliktatmi2Click() {
    // Only the keys are remembered, as text; Koptiezmtsuztekoopavadzmi1Click turns them back into
    // numbers with AtgrAtminasAtslegas, so both functions have to agree on the format. The buttons
    // are set again because the memory has just changed.
    KopesanasAtmina = AtgrAtminasTeksts(grdO_ATGPRC->markedKeys());
    IestatitRinduPogas();
}

void TAtgriezsana::Koptiezmtsuztekoopavadzmi1Click() {
    int skaits = 0;
    try {
        // The target is the return described by rindasGalva() and the sources are the remembered
        // keys. A refusal leaves before the state is touched below.
        const AtgrKluda k = AtgrKopetRindas(Sesija, m_dati->conn(), rindasGalva(),
                                            AtgrAtminasAtslegas(KopesanasAtmina), &skaits);
        if (k.nr != 0) {
            paradit(k.forma, k.atslega, k.teksts);
            return;
        }
    } catch (const core::Error& e) {
        MyErrorHandle(Sesija, QStringLiteral("TAtgriezsana::Koptiezmtsuztekoopavadzmi1Click"), e.message(),
                      e.detail());
    }
    // Pending header changes are dropped and the state goes back to Skata before pecRinduMainas,
    // because that method sets the buttons and should find the state already settled.
    m_dati->O_PAVADZ.cancelPending();
    RindasRezims = RindasStavoklis::Skata;
    pecRinduMainas(0);
    grdO_ATGPRC->setFocus();
}

void TAtgriezsana::btPrintPlZimeClick() {
    std::vector<db::Value> atslegas;
    for (const qint64 k : grdO_ATGPRC->markedKeys())
        atslegas.emplace_back(k);
    // Apart from the message, this test keeps an empty key list out of the In condition built
    // below.
    if (atslegas.empty()) {
        paradit(QStringLiteral("Parcenosana"), QStringLiteral("btPrintBrivPlZimeClick"),
                QStringLiteral("Nav iezīmētas zovade, kam drukāt !!!"));
        return;
    }
    const UzlimjuVaicajums dati =
        PlauktuZimjuDati(*Sesija.ZOVADE_DB, Sesija.LietotajaDati(), 2,
                         db::Condition().add(QStringLiteral("O_ATGPRC.ISN"), db::Op::In, atslegas));
    const DizaineraZinojums zinot = [](const QString& t) { ui::msg().show(t); };
    // Both ways of printing use the same data. A PL_ZIMES_TIPS other than 0 hands it to
    // CallAlternartPlZimes and ends there; 0 goes on to the layout file, and an empty file name
    // stops the command before anything is printed.
    if (Sesija.PL_ZIMES_TIPS != 0) {
        CallAlternartPlZimes(*Sesija.ZOVADE_DB, Sesija.FirmasDati(), dati, 3, 0, zinot);
        return;
    }
    const QString izkartojums = IzkartojumaFails(QStringLiteral("PlauktuZimes.qr2"));
    if (izkartojums.isEmpty()) return;
    QRDesignReport(*Sesija.ZOVADE_DB, dati, nullptr, 0, true, rindasGalva().nodala, 0, izkartojums, QString(),
                   false, zinot);
}

void TAtgriezsana::Prdotvisupavadzmi1Click() {
    const db::DataSet& g = m_dati->O_PAVADZ;
    if (!g.active() || g.isEmpty()) return;
    // The window is made at first use and kept, with this form as its owner. Being reused, it
    // needs the return and the allowed departments set anew before each showing.
    if (!m_pardot) m_pardot = new TPardotVisuAtgr(this, Sesija);
    m_pardot->AtgrISN = g.value(g.row(), u"ISN").toInt();
    m_pardot->LietotajaNodalas = AtlautasNodalas;
    m_pardot->showModal(this);
}

void TAtgriezsana::Prvietotvisupavadzmi1Click() {
    const std::vector<qint64> iezimetas = grdO_ATGPAV->markedKeys();
    // The call below is made with department 0 just to get the refusal text, and its kluda is
    // shown without a look at nr. This condition therefore has to stay in step with the refusals
    // inside AtgrParvietotVisas.
    if (iezimetas.size() > size_t(AtgrParvietotLimits) || iezimetas.empty()) {
        // the same refusals as the move itself, before its window opens
        const AtgrDokumentaRezultats r =
            AtgrParvietotVisas(m_dati->conn(), Sesija.LietotajaDati(), Sesija.FirmasDati(),
                               std::vector<int>(iezimetas.begin(), iezimetas.end()), 0, 1);
        paradit(r.kluda.forma, r.kluda.atslega, r.kluda.teksts);
        return;
    }
    if (!m_parvietot) m_parvietot = new TParvietotVisuAtgr(this, Sesija);
    m_parvietot->AtgrISNSaraksts.assign(iezimetas.begin(), iezimetas.end());
    m_parvietot->showModal(this);
    // iezimetas is a copy taken before the window opened, so it is still valid after the move even
    // though the register is about to be read again.
    MakeO_PAVADZSQL(int(iezimetas.back()), true);
}

void TAtgriezsana::EksportsuzVISION1Click() {
    const db::DataSet& g = m_dati->O_PAVADZ;
    if (!g.active() || g.isEmpty()) return;
    const int isn = g.value(g.row(), u"ISN").toInt();
    QString sakne;
    reg::RegKey k;
    const QString atslega = QStringLiteral("Software\\Tolvern\\Kalnavo\\RubexAutoProcess");
    // The folder setting is optional. A missing key, a missing value or a registry error leaves
    // sakne empty, and VisionMape then works from that and AtskaisuKatalogs.
    try {
        if (k.keyExists(atslega) && k.openKey(atslega, false) && k.valueExists(QStringLiteral("VisionPath")))
            sakne = k.readString(QStringLiteral("VisionPath"));
    } catch (const core::Error&) {
    }
    AtgrVisionRezultats r;
    // the export marks the return as sent, a change of it: refused before any file is written
    try {
        r = AtgrEksportsVISION(m_dati->conn(), Sesija, isn, VisionMape(sakne, Sesija.AtskaisuKatalogs));
    } catch (const TiesibuAtteikums& e) {
        ui::msg().show(e.message());
        return;
    }
    // Warnings stop nothing and are shown before a possible refusal. The register is read again in
    // both cases, since the export may have marked the return; only a refusal for lack of rights
    // skips this.
    for (const QString& t : r.bridinajumi)
        ui::msg().show(t);
    if (r.kluda.nr != 0) paradit(r.kluda.forma, r.kluda.atslega, r.kluda.teksts);
    MakeO_PAVADZSQL(isn, false);
}

int TAtgriezsana::tekosaAtgriezsana() const {
    const db::DataSet& g = m_dati->O_PAVADZ;
    // A closed or empty register, or one without a current row, gives 0, which the print commands
    // take as nothing to print.
    return g.active() && !g.isEmpty() && g.row() >= 0 ? g.value(g.row(), u"ISN").toInt() : 0;
}

// Every command sets every member the form reads, so nothing of an earlier print is left over.
void TAtgriezsana::drukatAtgriezsanu(bool otraisArtikuls) {
    const int isn = tekosaAtgriezsana();
    if (isn == 0) return;
    // The form is a local object and is destroyed as soon as preview returns, so nothing may keep
    // a pointer to it.
    TPrAtgriezsana f(m_dati->conn());
    f.IsnAtgPav = isn;
    f.OtraisArtikuls = otraisArtikuls;
    f.LietotajaPilnaisVards = Sesija.LietotajaPilnaisVards;
    f.QuickRep1.preview(this);
}

void TAtgriezsana::BtPrintClick() {
    drukatAtgriezsanu(false);
}

void TAtgriezsana::Atgrieanaspavadzmear2artikulu1Click() {
    drukatAtgriezsanu(true);
}

void TAtgriezsana::btPrintSablonsClick() {
    const int isn = tekosaAtgriezsana();
    if (isn == 0) return;
    const QString fails =
        ui::files().openFile(QStringLiteral("Izvēlaties rēķina/pavadzīmes šablonu"),
                             QStringLiteral("DOCX un QR2 faili (*.docx *.DOCX *.qr2 *.QR2)"),
                             QDir::current().filePath(QStringLiteral("AtgrRekins.docx")));
    if (fails.isEmpty()) return;
    if (!QFileInfo::exists(fails)) {
        paradit(QStringLiteral("o_parpav"), QStringLiteral("btPrintSablonsClick1"),
                QStringLiteral("DOC vai QR2 Fails nav atrodams !!!"));
        return;
    }
    // RinduKartiba goes along so that the template gets the lines in the order chosen in the grid.
    const UzlimjuVaicajums dati =
        AtgrSablonaDati(*Sesija.ZOVADE_DB, Sesija.LietotajaDati(), isn, RinduKartiba);
    switch (AtgrSablonaVeidsNo(fails)) {
    case AtgrSablonaVeids::Word: {
        // the filler itself refuses an old binary .doc with its own message
        db::Query q(m_dati->conn(), dati.sql);
        q.setParams(dati.parametri);
        FWordDati d = FWordNolasit(q);
        // the waybills the return is split over, on every row
        d.lauki << QStringLiteral("SadalPaPZ");
        // This text belongs to the whole return, so it is read once and appended to each row. The
        // rows have to grow together with lauki, or there would be one more field name than
        // values.
        const QString sadal = AtgrSadalPaPZ(m_dati->conn(), isn);
        for (QVector<QVariant>& r : d.rindas)
            r << sadal;
        if (!m_fword) m_fword = std::make_unique<TFWord>();
        m_fword->MakeDOC(fails, QString(), d);
        return;
    }
    case AtgrSablonaVeids::Dizainers:
        QRDesignReport(*Sesija.ZOVADE_DB, dati, nullptr, 1, false, 0, 0, fails, QString(), false,
                       [](const QString& t) { ui::msg().show(t); });
        return;
    }
}

// The forms above the register are made by name on the register's connection; each takes the return
// and its options as run values, all of them given at every command.
void TAtgriezsana::raditFormu(const DrukasFormasVards& forma,
                              std::initializer_list<std::pair<const char*, QVariant>> ipasibas) {
    const int isn = tekosaAtgriezsana();
    if (isn == 0) return;
    // The name may yield no form, and the command then ends without printing. The unique_ptr frees
    // the form after the preview.
    const std::unique_ptr<TDrukasForma> f = RaditDrukasFormu(forma, m_dati->conn());
    if (!f) return;
    f->UzstaditParametru(QStringLiteral("AtgrISN"), isn);
    f->UzstaditParametru(QStringLiteral("LietotajaPilnaisVards"), Sesija.LietotajaPilnaisVards);
    for (const auto& [k, v] : ipasibas)
        f->UzstaditParametru(QString::fromLatin1(k), v);
    f->QuickRep1.preview(this);
}

void TAtgriezsana::Pavadzmear9cenuunsummu1Click() {
    raditFormu(DrukasFormasVards("PrAtgr9Cena"), {});
}

void TAtgriezsana::Kredtrins1Click(bool mainitiRekviziti) {
    raditFormu(DrukasFormasVards("PrKreditRekSandvor"), {{"MainitiRekviziti", mainitiRekviziti}});
}

// The issuer is whoever entered the return, read anew at every command.
void TAtgriezsana::Akcizes1Click(const DrukasFormasVards& forma) {
    const int isn = tekosaAtgriezsana();
    if (isn == 0) return;
    // The code is read from the table and not from the register's row, which may have been loaded
    // some time ago. raditFormu tests for a current return as well, but the test above already
    // saves this query when there is none.
    const QString ievadija =
        db::scalar<QString>(m_dati->conn(), QStringLiteral("SELECT IEVKODS FROM O_ATGPAV WHERE ISN = :H"),
                            {{"H", isn}}, QString());
    raditFormu(forma, {{"Izsniedzejs", LietotajaInfo(Sesija, ievadija, 1)}});
}
