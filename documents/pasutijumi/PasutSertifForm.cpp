/*
 * Shows the certificates of the goods on the current order line and writes the chosen one into
 * that line's record. AtvertSertifikatus rebuilds the list from the line and its header and runs
 * on show, when the zero-balance box is toggled and after the picker or the delete button. The
 * changes go straight into the line's ISSERTIF field, and nothing here posts the record. Rinda and
 * Galva have to be set from outside before the list can hold anything.
 */
#include "documents/pasutijumi/PasutSertifForm.h"

#include "common/data/Accessors.h"
#include "common/data/MainFormDati.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "platform/registry/RegKey.h"
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>

TPasutSertif* PasutSertif = nullptr;

namespace {
const QString kSertifAtslega = QStringLiteral("Software\\Tolvern\\Kalnavo\\PasutSertif");
}

// The date is added from 10 January 1900 on, which is 11 days after the day counted from; 9
// January, at 10 days, still counts as empty.
QString SertifikataTeksts(const QString& nosaukums, double atlikums, const QDate& derigsLidz) {
    QString vards = nosaukums;
    // an empty date is stored as one of the first day numbers
    if (derigsLidz.isValid() && QDate(1899, 12, 30).daysTo(derigsLidz) > 10)
        vards += QStringLiteral(" Derīgs līdz ") + derigsLidz.toString(QStringLiteral("dd.MM.yyyy"));
    return core::format(u"%-51s %7.2f", {vards, atlikums});
}

std::vector<PasutSertifikats> PasutSertifikati(db::Connection& c, int prece, int nodala, int sertifikats,
                                               bool arAtlikumu, const QDate& datums, bool bezNulles) {
    // The left join keeps a certificate that has no row in N_SERTIF; its date is then null and
    // becomes an invalid QDate, so no validity text is added.
    db::Query q(c, QStringLiteral("SELECT P.SERT, P.SERTIF, P.ATLIKUMS, S.DERIGSLIDZ FROM PRECVALIDSERTLIST("
                                  ":ISPRECE, :ISNODALA, :ISSERTIF, :ATL_FLAG, :DATUMS) P "
                                  "LEFT JOIN N_SERTIF S ON S.ISN = P.SERT"));
    // An invalid QTime beside a valid date makes QDateTime use midnight.
    q.setParams({{"ISPRECE", prece},
                 {"ISNODALA", nodala},
                 {"ISSERTIF", sertifikats},
                 {"ATL_FLAG", arAtlikumu ? 1 : 0},
                 {"DATUMS", QDateTime(datums, QTime())}});
    std::vector<PasutSertifikats> r;
    for (q.open(); !q.eof(); q.next()) {
        PasutSertifikats s{q.field(0).asInt(),
                           q.field(1).asString().trimmed(),
                           q.field(2).asDouble(),
                           q.field(3).isNull() ? QDate() : q.field(3).asDate(),
                           {}};
        // The line's own certificate passes the filter so that the list can still show it as the
        // current choice when its balance is used up.
        if (bezNulles && s.atlikums <= 0 && s.isn != sertifikats) continue;
        s.teksts = SertifikataTeksts(s.sertif, s.atlikums, s.derigsLidz);
        r.push_back(s);
    }
    return r;
}

TPasutSertif::TPasutSertif(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("PasutSertif")), Sesija(dati) {
    setWindowTitle(QStringLiteral("Zovade sertifikāti un citas ziņas"));
    auto* g = new QGridLayout(this);
    ComboSertif = new QComboBox(this);
    ComboSertif->setObjectName(QStringLiteral("ComboSertif"));
    ComboSertif->setMaxVisibleItems(15);
    ComboSertif->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    QFont f = ComboSertif->font();
    f.setFamily(QStringLiteral("Courier New")); // the balances stand in one column
    f.setStyleHint(QFont::Monospace);
    ComboSertif->setFont(f);
    btDelete = new QPushButton(this);
    btDelete->setObjectName(QStringLiteral("btDelete"));
    btDelete->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    btDelete->setToolTip(QStringLiteral("Dzēst"));
    g->addWidget(ComboSertif, 0, 0, 1, 3);
    g->addWidget(btDelete, 0, 3);
    chkNeradit0 = new QCheckBox(QStringLiteral("Nerādīt sertifikātus ar 0 atlikumu"), this);
    chkNeradit0->setObjectName(QStringLiteral("chkNeradit0"));
    g->addWidget(chkNeradit0, 1, 0, 1, 3);
    BtSertifikats = new QPushButton(QStringLiteral("Se&rtifikāts"), this);
    BtSertifikats->setObjectName(QStringLiteral("BtSertifikats"));
    BtClose = new QPushButton(QStringLiteral("&Aizvērt"), this);
    BtClose->setObjectName(QStringLiteral("BtClose"));
    auto* pogas = new QHBoxLayout;
    pogas->addWidget(BtSertifikats);
    pogas->addStretch();
    pogas->addWidget(BtClose);
    g->addLayout(pogas, 2, 0, 1, 4);
    connect(BtSertifikats, &QPushButton::clicked, this, [this] { BtSertifikatsClick(); });
    connect(btDelete, &QPushButton::clicked, this, [this] { btDeleteClick(); });
    // Closing has nothing to save or undo, because a choice is in the record from the moment it is
    // made.
    connect(BtClose, &QPushButton::clicked, this, &QDialog::accept);
    connect(chkNeradit0, &QCheckBox::toggled, this, [this] { AtvertSertifikatus(); });
    connect(ComboSertif, &QComboBox::activated, this, [this](int i) { izvelets(i); });
    reg::RegKey k;
    if (k.keyExists(kSertifAtslega) && k.openKey(kSertifAtslega, false) &&
        k.valueExists(QStringLiteral("Neradit0"))) {
        // The toggled signal is already connected, so without the blocker restoring the setting
        // would rebuild the list in the middle of construction.
        const QSignalBlocker b(chkNeradit0);
        chkNeradit0->setChecked(k.readBool(QStringLiteral("Neradit0")));
    }
    TranslateForm(this);
    UzstaditFontu(this);
}

TPasutSertif::~TPasutSertif() {
    // The check box can still be read here, because QWidget deletes its children after this body
    // has run. The global pointer is cleared only if it points to this window, so another instance
    // keeps its own.
    reg::RegKey k;
    if (k.openKey(kSertifAtslega, true)) k.writeBool(QStringLiteral("Neradit0"), chkNeradit0->isChecked());
    if (PasutSertif == this) PasutSertif = nullptr;
}

// The gate for the handlers that write to the line: the set must be assigned, open and in edit or
// insert. It also decides whether the controls are enabled.
bool TPasutSertif::rediget() const {
    return Rinda && Rinda->active() && Rinda->editing();
}

void TPasutSertif::showEvent(QShowEvent* e) {
    // The flag is taken from the session at each show and has to be set before the list is loaded,
    // since the query passes it on.
    AtlikumuKarogs = Sesija.ISISERTARATLIK || Sesija.SHOWSERTATLIK;
    AtvertSertifikatus();
    ui::Form::showEvent(e);
}

void TPasutSertif::AtvertSertifikatus() {
    // While this is set, izvelets ignores the combo box, so filling the list cannot write to the
    // line.
    m_pilda = true;
    ComboSertif->clear();
    m_saraksts.clear();
    const bool irRinda = Rinda && Rinda->active() && !Rinda->isEmpty();
    if (irRinda && Galva && Galva->active() && !Galva->isEmpty()) {
        const int sert = Rinda->field(u"ISSERTIF").asInt();
        m_saraksts = PasutSertifikati(*Sesija.ZOVADE_DB, Rinda->field(u"ISPRECE").asInt(),
                                      Galva->field(u"ISNODALA").asInt(), sert, AtlikumuKarogs,
                                      Galva->field(u"DATUMS").asDate(), chkNeradit0->isChecked());
        for (const PasutSertifikats& s : m_saraksts)
            ComboSertif->addItem(s.teksts, s.isn);
        // findData gives -1 when the line's certificate is not in the list, which leaves the combo
        // box without a selection.
        ComboSertif->setCurrentIndex(ComboSertif->findData(sert));
    }
    // the window grows to the longest certificate text
    layout()->activate();
    // The width only grows here, so a shorter list does not shrink a window the user has widened.
    // The layout is activated first to make the size hint reflect the new items.
    if (sizeHint().width() > width()) resize(sizeHint().width(), height());
    ComboSertif->setEnabled(rediget());
    BtSertifikats->setEnabled(rediget());
    btDelete->setEnabled(rediget());
    m_pilda = false;
}

void TPasutSertif::izvelets(int index) {
    // An index below 0 has no certificate behind it, and writing its empty data would put 0 into
    // the line.
    if (m_pilda || !rediget() || index < 0) return;
    Rinda->field(u"ISSERTIF").setValue(ComboSertif->itemData(index).toInt());
}

void TPasutSertif::BtSertifikatsClick() {
    if (!rediget()) return;
    const int bija = Rinda->field(u"ISSERTIF").asInt();
    const int izvele = PickKey(Window("Klasifikators"), this, bija, QStringLiteral("04"));
    // A picker that returns 0 or less leaves the line's certificate as it was. The list is rebuilt
    // in both cases.
    if (izvele > 0) Rinda->field(u"ISSERTIF").setValue(izvele);
    AtvertSertifikatus();
}

void TPasutSertif::btDeleteClick() {
    if (!rediget()) return;
    Rinda->field(u"ISSERTIF").clear();
    AtvertSertifikatus();
}
