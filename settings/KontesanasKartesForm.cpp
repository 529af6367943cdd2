/*
 * Edits the rows of one posting map in a window laid out from the map's description. Atvert fills
 * the choice lists and reads the rows; paraditRindu copies the current row into m_rinda and the
 * controls, nolasitVadiklas takes the controls back into m_rinda, and Saglabat stores it and reads
 * the list again. m_labo tells that a row is being edited and m_rada that the program itself is
 * filling the controls. iestatitPogas works out from m_labo, the current key and the user's rights
 * what can be pressed or typed into.
 */
#include "settings/KontesanasKartesForm.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/ui/Busy.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/Messages.h"
#include "settings/HorizonImports.h"
#include "settings/IestatijumuDialogi.h"
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>

// The map decides which controls exist: with arApmaksuVeidu the name is a list and there is a
// payment kind, otherwise the name is typed and there is a check box for use in every department.
// The methods below test these pointers for null before use. Atvert comes last because it needs
// the grid and the controls in place.
TKontesanasKarteForm::TKontesanasKarteForm(QWidget* owner, db::Connection& c, const Lietotajs& lietotajs,
                                           const KontesanasKarte& karte)
    : ui::Form(owner, QString::fromLatin1(karte.logs)), m_c(c), m_lietotajs(lietotajs), m_karte(karte) {
    setWindowTitle(QString::fromUtf8(karte.virsraksts));
    QStringList virsraksti{QStringLiteral("Nosaukums"), QStringLiteral("Nodaļa")};
    for (const QString& k : karte.rezgaKolonnas) {
        // A caption is looked for in three steps, the later one winning: the column name, the
        // map's caption, then the short grid captions below. DEBETS goes from "Prece: debets" to
        // "Debetkonts", PARD_18_D keeps the map's caption, and APM_VEIDS, which is no field of the
        // map, gets its text from the last step.
        QString v = k;
        for (const KontesanasKarte::Lauks& l : karte.lauki)
            if (k == QLatin1String(l.kolonna)) v = QString::fromUtf8(l.virsraksts);
        static const QHash<QString, QString> rezgaVirsraksti{
            {QStringLiteral("APM_VEIDS"), QStringLiteral("Apmaksas veids")},
            {QStringLiteral("DEBETS"), QStringLiteral("Debetkonts")},
            {QStringLiteral("KREDITS"), QStringLiteral("Kredītkonts")},
            {QStringLiteral("DEBETS_PVN"), QStringLiteral("PVN debets")},
            {QStringLiteral("KREDITS_PVN"), QStringLiteral("PVN kredīts")},
            {QStringLiteral("DEBETS_PVN_REV"), QStringLiteral("Rev.debets")},
            {QStringLiteral("KREDITS_PVN_REV"), QStringLiteral("Rev.kredīts")}};
        v = rezgaVirsraksti.value(k, v);
        virsraksti << v;
    }
    veidotRezgi(QStringLiteral("grdKonti"), virsraksti, this, this);

    auto* forma = new QFormLayout;
    if (karte.arApmaksuVeidu) {
        cbNosaukums = new QComboBox;
        cbNosaukums->addItems(GramatojumuVeidi());
        // The signals activated, textEdited and clicked come from the user's actions, not from
        // setCurrentIndex, setText or setChecked. Showing a row therefore does not start an edit;
        // signals such as currentIndexChanged or textChanged would fire then too.
        connect(cbNosaukums, &QComboBox::activated, this, [this] { saktLabot(); });
        forma->addRow(QStringLiteral("Nosaukums"), cbNosaukums);
    } else {
        edNosaukums = new QLineEdit;
        edNosaukums->setMaxLength(60);
        connect(edNosaukums, &QLineEdit::textEdited, this, [this] { saktLabot(); });
        forma->addRow(QStringLiteral("Nosaukums"), edNosaukums);
    }
    cbNodala = new QComboBox;
    connect(cbNodala, &QComboBox::activated, this, [this] { saktLabot(); });
    forma->addRow(QStringLiteral("Nodaļa"), cbNodala);
    if (karte.arApmaksuVeidu) {
        cbApmaksa = new QComboBox;
        connect(cbApmaksa, &QComboBox::activated, this, [this] { saktLabot(); });
        forma->addRow(QStringLiteral("Apmaksas veids"), cbApmaksa);
    } else {
        chkVisas = new QCheckBox(QStringLiteral("Izmantot visās nodaļās"));
        connect(chkVisas, &QCheckBox::clicked, this, [this] { saktLabot(); });
        forma->addRow(chkVisas);
    }
    for (const KontesanasKarte::Lauks& l : karte.lauki) {
        const QString kol = QString::fromLatin1(l.kolonna);
        // A negative length means a "T"/"F" column. The column name is the key in karogi or
        // teksti, and the loops that show and read a row go by that key, so a field added to the
        // map needs no further code in this window.
        if (l.garums < 0) {
            auto* b = new QCheckBox(QString::fromUtf8(l.virsraksts));
            b->setObjectName(kol);
            connect(b, &QCheckBox::clicked, this, [this] { saktLabot(); });
            karogi.insert(kol, b);
            forma->addRow(b);
        } else {
            auto* e = new QLineEdit;
            e->setObjectName(kol);
            e->setMaxLength(l.garums);
            connect(e, &QLineEdit::textEdited, this, [this] { saktLabot(); });
            teksti.insert(kol, e);
            forma->addRow(QString::fromUtf8(l.virsraksts), e);
        }
    }
    auto* formasLogs = new QWidget;
    formasLogs->setLayout(forma);
    // The sales map alone brings 31 fields besides the name and department, so the controls scroll
    // and leave room for the grid.
    auto* ritinat = new QScrollArea;
    ritinat->setWidgetResizable(true);
    ritinat->setWidget(formasLogs);

    btJauns = new QPushButton(QStringLiteral("Jauns"));
    btLabot = new QPushButton(QStringLiteral("Labot"));
    btDzest = new QPushButton(QStringLiteral("Dzēst"));
    btSaglabat = new QPushButton(QStringLiteral("Saglabāt"));
    btAizvert = new QPushButton(QStringLiteral("Aizvērt"));
    btJauns->setObjectName(QStringLiteral("btNewKonti"));
    btLabot->setObjectName(QStringLiteral("btEditKonti"));
    btDzest->setObjectName(QStringLiteral("btDelete"));
    btSaglabat->setObjectName(QStringLiteral("btSaveKonti"));
    btAizvert->setObjectName(QStringLiteral("btClose"));
    connect(btJauns, &QPushButton::clicked, this, [this] { Jauns(); });
    connect(btLabot, &QPushButton::clicked, this, [this] { Labot(); });
    connect(btDzest, &QPushButton::clicked, this, [this] { Dzest(); });
    connect(btSaglabat, &QPushButton::clicked, this, [this] { Saglabat(); });
    connect(btAizvert, &QPushButton::clicked, this, [this] { close(); });
    auto* pogas = new QHBoxLayout;
    for (QPushButton* b : {btJauns, btLabot, btDzest, btSaglabat})
        pogas->addWidget(b);
    if (karte.arApmaksuVeidu) {
        btHorizon = new QPushButton(QStringLiteral("VISMA-HORIZON sagataves imports   "));
        connect(btHorizon, &QPushButton::clicked, this, [this] { ImportetHorizon(); });
        // Set once here: iestatitPogas does not touch this button, so it stays usable during an
        // edit, and the Atvert after an import ends that edit.
        btHorizon->setEnabled(VarRakstit(m_lietotajs, RakstitajaVeids::SistemasIestatisana, Darbiba::Jauns));
        pogas->addWidget(btHorizon);
    }
    pogas->addStretch();
    pogas->addWidget(btAizvert);

    auto* l = new QVBoxLayout(this);
    l->addWidget(ritinat, 2);
    l->addWidget(rezgis, 3);
    l->addLayout(pogas);
    resize(820, 640);
    Atvert();
}

// The fit is repeated after every resize, so the window is also held to the main window's area
// when the user drags its border.
void TKontesanasKarteForm::resizeEvent(QResizeEvent* e) {
    ui::Form::resizeEvent(e);
    IetilpinatGalvenajaLoga(this);
}

void TKontesanasKarteForm::created() {
    TranslateForm(this);
    UzstaditFontu(this);
}

// Ends a running edit without saving it and reads everything again, keeping the current key. The
// choice lists have to be filled before the rows, because paraditRindu looks the row's keys up in
// them.
void TKontesanasKarteForm::Atvert() {
    m_labo = false;
    cbNodala->clear();
    db::Query q(m_c, QStringLiteral("SELECT ISN, GNOS FROM N_DEPART ORDER BY GNOS"));
    for (q.open(); !q.eof(); q.next())
        cbNodala->addItem(q.field(1).asString(), q.field(0).asInt());
    if (cbApmaksa) {
        cbApmaksa->clear();
        // The empty first entry with an invalid value stands for "no payment kind": a null key is
        // shown as index 0, and nolasitVadiklas turns this entry back into null.
        cbApmaksa->addItem(QString(), QVariant());
        db::Query a(m_c, QStringLiteral("SELECT ISN, NOSAUKUMS FROM O_APMKONTI ORDER BY NOSAUKUMS"));
        for (a.open(); !a.eof(); a.next())
            cbApmaksa->addItem(a.field(1).asString(), a.field(0).asInt());
    }
    lasitSarakstu(TekosaAtslega());
}

// The columns must come in the same order as the headings made in the constructor: name,
// department, then rezgaKolonnas. The key passed on is the current one after Atvert, the saved
// row's after a save and 0 after a deletion.
void TKontesanasKarteForm::lasitSarakstu(int atslega) {
    raditSarakstu(KartesRindas(m_c, m_karte),
                  QStringList{QStringLiteral("GNOS"), QStringLiteral("NODALA")} + m_karte.rezgaKolonnas,
                  atslega);
}

void TKontesanasKarteForm::paraditRindu() {
    m_rinda = tekosaRinda();
    m_rada = true;
    // A stored name that is not in the list gives index -1, so the box shows no choice instead of
    // a wrong one.
    if (cbNosaukums)
        cbNosaukums->setCurrentIndex(cbNosaukums->findText(m_rinda.lauks(QStringLiteral("GNOS")).toString()));
    if (edNosaukums) edNosaukums->setText(m_rinda.lauks(QStringLiteral("GNOS")).toString());
    cbNodala->setCurrentIndex(cbNodala->findData(m_rinda.lauks(QStringLiteral("ISNODALA")).toInt()));
    if (cbApmaksa) {
        const db::Value a = m_rinda.lauks(QStringLiteral("ISAPMAKSVEIDS"));
        // A null key and a key missing from the list both end at the empty entry: findData gives
        // -1 for the missing one and max lifts it to 0.
        cbApmaksa->setCurrentIndex(a.isNull() ? 0 : std::max(0, cbApmaksa->findData(a.toInt())));
    }
    // Just the exact text "T" sets the box; "F" and null both leave it clear.
    if (chkVisas)
        chkVisas->setChecked(m_rinda.lauks(QStringLiteral("VISAS_NODALAS")).toString() == QLatin1String("T"));
    for (auto i = teksti.cbegin(); i != teksti.cend(); ++i)
        i.value()->setText(m_rinda.lauks(i.key()).toString());
    for (auto i = karogi.cbegin(); i != karogi.cend(); ++i)
        i.value()->setChecked(m_rinda.lauks(i.key()).toString() == QLatin1String("T"));
    m_rada = false;
}

QString TKontesanasKarteForm::vards() const {
    return cbNosaukums ? cbNosaukums->currentText() : edNosaukums->text();
}

// Overwrites the edited columns in m_rinda and leaves its key and the other columns as they were
// read, so the save can still tell a change from a new row.
void TKontesanasKarteForm::nolasitVadiklas() {
    m_rinda.lauki[QStringLiteral("GNOS")] = vards();
    // With no department chosen, key 1 is stored, the same default that SaglabatKartesRindu uses
    // for a null.
    m_rinda.lauki[QStringLiteral("ISNODALA")] =
        cbNodala->currentIndex() >= 0 ? cbNodala->currentData().toInt() : 1;
    if (cbApmaksa) {
        const QVariant a = cbApmaksa->currentData();
        m_rinda.lauki[QStringLiteral("ISAPMAKSVEIDS")] = a.isValid() ? db::Value(a.toInt()) : db::Value();
    }
    if (chkVisas)
        m_rinda.lauki[QStringLiteral("VISAS_NODALAS")] =
            chkVisas->isChecked() ? QStringLiteral("T") : QStringLiteral("F");
    for (auto i = teksti.cbegin(); i != teksti.cend(); ++i)
        m_rinda.lauki[i.key()] = i.value()->text();
    for (auto i = karogi.cbegin(); i != karogi.cend(); ++i)
        m_rinda.lauki[i.key()] = i.value()->isChecked() ? QStringLiteral("T") : QStringLiteral("F");
}

// The same right that the save and the deletion demand, asked here just for a yes or no. The
// buttons follow this answer, while the functions that write check again and throw.
bool TKontesanasKarteForm::var(Darbiba d) const {
    return VarRakstit(m_lietotajs, RakstitajaVeids::SistemasIestatisana, d);
}

void TKontesanasKarteForm::iestatitPogas() {
    // a change the user's rights would refuse is never begun
    btJauns->setEnabled(!m_labo && var(Darbiba::Jauns));
    btLabot->setEnabled(!m_labo && TekosaAtslega() != 0 && var(Darbiba::Labot));
    // Does not depend on a current row: with none, Dzest answers with a message.
    btDzest->setEnabled(var(Darbiba::Dzest));
    // A zero key in m_rinda means the row is new, the same test SaglabatKartesRindu makes, so the
    // button and the save ask for the same right.
    btSaglabat->setEnabled(m_labo && var(m_rinda.isn == 0 ? Darbiba::Jauns : Darbiba::Labot));
    // the sales map changes only through "Jauns" and "Labot"; the others by typing as well
    const bool rakstams = m_labo || (m_karte.rakstotSakLabot && TekosaAtslega() != 0 && var(Darbiba::Labot));
    // The list names the controls of both layouts, so those this map does not have are null and
    // skipped.
    for (QWidget* w :
         std::initializer_list<QWidget*>{cbNosaukums, edNosaukums, cbNodala, cbApmaksa, chkVisas})
        if (w) w->setEnabled(rakstams);
    for (QLineEdit* e : std::as_const(teksti))
        e->setEnabled(rakstams);
    for (QCheckBox* b : std::as_const(karogi))
        b->setEnabled(rakstams);
}

// Called for every user change; the first one turns the edit on and later ones return at once
// because m_labo is set. Nothing is read here, as m_rinda was already filled when the row was
// shown.
void TKontesanasKarteForm::saktLabot() {
    if (m_rada || m_labo || !m_karte.rakstotSakLabot || TekosaAtslega() == 0 || !var(Darbiba::Labot)) return;
    m_labo = true;
    iestatitPogas();
}

void TKontesanasKarteForm::Jauns() {
    m_labo = true;
    // A fresh row carries no key, which makes the save insert it. The old current row stays
    // current in the grid, so from here on m_rinda and the grid mean different rows.
    m_rinda = KartesRinda{};
    m_rinda.lauki[QStringLiteral("ISNODALA")] = 1;
    m_rada = true;
    // No kind is chosen beforehand: at index -1 the text is empty and Saglabat refuses until the
    // user picks one.
    if (cbNosaukums) cbNosaukums->setCurrentIndex(-1);
    if (edNosaukums) edNosaukums->clear();
    cbNodala->setCurrentIndex(cbNodala->findData(1));
    if (cbApmaksa) cbApmaksa->setCurrentIndex(0);
    if (chkVisas) chkVisas->setChecked(false);
    for (QLineEdit* e : std::as_const(teksti))
        e->clear();
    for (QCheckBox* b : std::as_const(karogi))
        b->setChecked(false);
    m_rada = false;
    iestatitPogas();
    if (edNosaukums)
        edNosaukums->setFocus();
    else
        cbNosaukums->setFocus();
}

// Does nothing outside an edit. The name is checked while it is still only in the control, so a
// refusal leaves m_rinda untouched and the edit running.
void TKontesanasKarteForm::Saglabat() {
    if (!m_labo) return;
    if (vards().trimmed().isEmpty()) {
        ui::msg().show(TranslateLine(objectName(), QStringLiteral("btSaveKontiClick1"),
                                     QStringLiteral("Nav ievadīts nosaukums !!!")));
        if (edNosaukums)
            edNosaukums->setFocus();
        else
            cbNosaukums->setFocus();
        return;
    }
    nolasitVadiklas();
    // The save works on a copy because it may write into the row it gets. After a failure m_rinda
    // still has its old key, so the next attempt is again an insert or an update as before.
    KartesRinda rinda = m_rinda;
    try {
        SaglabatKartesRindu(m_c, m_karte, rinda, m_lietotajs);
    } catch (const core::Error& e) {
        // the row stays in edit with what was typed
        ui::msg().show(e.message(), {}, ui::Icon::Error);
        return;
    }
    // Cleared before the list is read, so that the buttons set while the rows are shown are those
    // for browsing. The key in the saved copy then leads back to the same row, also when it was
    // just inserted.
    m_labo = false;
    lasitSarakstu(rinda.isn);
}

void TKontesanasKarteForm::Dzest() {
    if (TekosaAtslega() == 0) {
        ui::msg().show(TranslateLine(objectName(), QStringLiteral("btDeleteClick1"),
                                     QStringLiteral("Nav datu, ko dzēst !!!")));
        return;
    }
    // "No" is the default answer, so pressing Enter by habit does not delete.
    if (ui::msg().ask(TranslateLine(objectName(), QStringLiteral("btDeleteClickQ1"),
                                    QString::fromUtf8(m_karte.dzesanasJautajums)),
                      QString(), ui::Yes | ui::No, ui::No) != ui::Yes)
        return;
    try {
        // The row comes from the list as it was read, not from m_rinda, which may hold typed
        // changes or an empty new row. The log text then describes what was really stored. The
        // list must keep the order of the grid's rows for this index to fit.
        DzestKartesRindu(m_c, m_karte, m_saraksts[rezgis->currentRow()], m_lietotajs);
    } catch (const core::Error& e) {
        ui::msg().show(e.message(), {}, ui::Icon::Error);
        return;
    }
    m_labo = false;
    lasitSarakstu(0);
}

void TKontesanasKarteForm::ImportetHorizon() {
    const QString fails =
        ui::files().openFile(QStringLiteral("Kur atrodas HORIZON VISMA sagataves EXCEL fails ?"),
                             QStringLiteral("XLSX faili|*.XLSX"));
    // An empty name means the user closed the file dialog without choosing.
    if (fails.isEmpty()) return;
    const Lietotajs lietotajs = m_lietotajs;
    // The job holds fails and lietotajs by reference, so it relies on runJob returning only after
    // the job has ended.
    ui::runJob(this, QFileInfo(fails).fileName(), [&](ui::IProgress& p) {
        ImportetHorizonSagatavi(
            m_c, fails, lietotajs, [](const QString& t) { ui::msg().show(t); }, p);
    });
    // Atvert instead of lasitSarakstu, so the department and payment kind lists are read again
    // along with the rows.
    Atvert();
}

bool TKontesanasKarteForm::eventFilter(QObject* o, QEvent* e) {
    // The filter sees the event before the grid does, so Atcelt runs before the grid handles its
    // new focus. The event is then passed on and not swallowed, or the grid would not take the
    // focus properly.
    if (o == rezgis && e->type() == QEvent::FocusIn) Atcelt();
    return ui::Form::eventFilter(o, e);
}
