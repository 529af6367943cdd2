/*
 * Keeps a register of requests to the developers: a list of O_ERRORINFO rows above a page of
 * linked fields and a page with a screenshot. The dataset O_ERRORINFO holds the state the methods
 * share: btNewClick and btEditClick put it into editing, the field links, SCREENClick and
 * btAtskaitesFailsClick fill the row, and btSaveClick checks and commits it. Focus entering the
 * list cancels an unsaved row. IestatitPogas has to follow each change of that state, because the
 * buttons and fields are enabled from it. The last saved reporter and e-mail are carried between
 * windows through the registry.
 */
#include "service/riki/ErrorInfoMyForm.h"

#include "common/data/Kludas.h"
#include "common/data/Tiesibas.h"
#include "common/data/Valodas.h"
#include "common/logi/TulkotLogu.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/db/SaveScope.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Actions.h"
#include "platform/ui/FieldLink.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Messages.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

TErrorInfoMy* ErrorInfoMy = nullptr;

namespace {

// Key below reg::root() that the constructor reads and the destructor writes.
const QString Atslega = QStringLiteral("\\ErrorInfo");

// Looks up a message by its key under this window's name; the Latvian text passed along is UTF-8,
// the key plain Latin-1.
QString Teksts(const char* atslega, const char* teksts) {
    return TranslateLine(QStringLiteral("ErrorInfoMy"), QString::fromLatin1(atslega),
                         QString::fromUtf8(teksts));
}

} // namespace

TErrorInfoMy::TErrorInfoMy(QWidget* owner, const SesijasVide& s)
    : ui::Form(owner, QStringLiteral("ErrorInfoMy")), m_s(s) {
    setWindowTitle(QStringLiteral("Informācija nosūtīšana izstrādātājiem - TOLVERN"));
    // The session must already carry a connection when the window is built, as it is dereferenced
    // here.
    O_ERRORINFO.setConnection(*m_s.c);
    // ISN settles the order within a day: btNewClick stores dates at midnight, so two requests
    // made on one day have equal DATUMS and the one with the higher key comes first.
    O_ERRORINFO.setSelectSql(
        QStringLiteral("SELECT ISN, DATUMS, PIETEICEJS, E_MAIL, GNOS, PROGRAMMA, LOGA_NOS, "
                       "PIEZIMES, ATSKAITE_QRP, SCREEN FROM O_ERRORINFO ORDER BY DATUMS DESC, ISN DESC"));
    // Update and delete find the row by :OLD_ISN, and the insert does not name ISN at all. A
    // column added to the form has to be added to the select, the insert and the update alike.
    O_ERRORINFO.setUpdateSql(
        QStringLiteral(
            "INSERT INTO O_ERRORINFO (DATUMS, PIETEICEJS, E_MAIL, GNOS, PROGRAMMA, LOGA_NOS, PIEZIMES, "
            "ATSKAITE_QRP, SCREEN) VALUES (:DATUMS, :PIETEICEJS, :E_MAIL, :GNOS, :PROGRAMMA, :LOGA_NOS, "
            ":PIEZIMES, :ATSKAITE_QRP, :SCREEN)"),
        QStringLiteral(
            "UPDATE O_ERRORINFO SET DATUMS = :DATUMS, PIETEICEJS = :PIETEICEJS, E_MAIL = :E_MAIL, GNOS = "
            ":GNOS, PROGRAMMA = :PROGRAMMA, LOGA_NOS = :LOGA_NOS, PIEZIMES = :PIEZIMES, ATSKAITE_QRP = "
            ":ATSKAITE_QRP, SCREEN = :SCREEN WHERE ISN = :OLD_ISN"),
        QStringLiteral("DELETE FROM O_ERRORINFO WHERE ISN = :OLD_ISN"), QString());
    O_ERRORINFO.setDisplayFormat(u"DATUMS", QStringLiteral("dd.mm.yyyy"));
    O_ERRORINFO.open();

    auto* v = new QVBoxLayout(this);
    auto* pogas = new QHBoxLayout;
    for (auto [b, vards, teksts] :
         {std::tuple{&btNew, "btNew", "Jauns"}, std::tuple{&btEdit, "btEdit", "Labot"},
          std::tuple{&btSave, "btSave", "Saglabāt"}, std::tuple{&btResend, "btResend", "Pārsūtīt"},
          std::tuple{&btClose, "btClose", "Aizvērt"}}) {
        *b = new QPushButton(QString::fromUtf8(teksts), this);
        (*b)->setObjectName(QString::fromLatin1(vards));
        (*b)->setAutoDefault(false);
        pogas->addWidget(*b);
    }
    pogas->addStretch(1);
    v->addLayout(pogas);
    grdErrorInfo = new ui::Grid(this, QStringLiteral("grdErrorInfo"));
    grdErrorInfo->bind(O_ERRORINFO);
    grdErrorInfo->setColumns({{QStringLiteral("DATUMS"), QStringLiteral("Datums"), 90},
                              {QStringLiteral("PIETEICEJS"), QStringLiteral("Pieteicējs"), 150},
                              {QStringLiteral("GNOS"), QStringLiteral("Tēma"), 220},
                              {QStringLiteral("PROGRAMMA"), QStringLiteral("Programma"), 120},
                              {QStringLiteral("LOGA_NOS"), QStringLiteral("Logs"), 180}});
    v->addWidget(grdErrorInfo, 1);

    Lappuses = new QTabWidget(this);
    Lappuses->setObjectName(QStringLiteral("PageControl1"));
    auto* dati = new QWidget;
    dati->setObjectName(QStringLiteral("TabSheet1"));
    auto* f = new QFormLayout(dati);
    // Makes one labelled line edit and stores it in the member passed by reference. The name
    // serves both as the object name and as the O_ERRORINFO column the edit is linked to, so the
    // two must stay the same.
    const auto lauks = [&](QLineEdit*& e, const char* vards, const char* etikete, const char* iezime) {
        e = new QLineEdit(dati);
        e->setObjectName(QString::fromLatin1(vards));
        auto* l = new QLabel(QString::fromUtf8(etikete), dati);
        l->setObjectName(QString::fromLatin1(iezime));
        l->setBuddy(e);
        f->addRow(l, e);
        ui::FieldLink::bind(e, O_ERRORINFO, QString::fromLatin1(vards));
    };
    lauks(DATUMS, "DATUMS", "Datums", "Label1");
    lauks(PIETEICEJS, "PIETEICEJS", "Pieteicējs :", "Label2");
    lauks(E_MAIL, "E_MAIL", "e-mail", "Label3");
    lauks(GNOS, "GNOS", "Tēma", "Label4");
    PROGRAMMA = new QComboBox(dati);
    PROGRAMMA->setObjectName(QStringLiteral("PROGRAMMA"));
    // Has to come before the link below: a combo box has a line edit only while it is editable. It
    // also lets the user type a program that is not in the list.
    PROGRAMMA->setEditable(true);
    PROGRAMMA->addItems({QStringLiteral("Zovade"), QStringLiteral("Korvela")});
    // Adding items to an empty combo box selects the first one, so the selection is cleared;
    // otherwise Zovade would look chosen.
    PROGRAMMA->setCurrentIndex(-1);
    auto* lp = new QLabel(QStringLiteral("Programma :"), dati);
    lp->setObjectName(QStringLiteral("Label5"));
    lp->setBuddy(PROGRAMMA);
    f->addRow(lp, PROGRAMMA);
    ui::FieldLink::bind(PROGRAMMA->lineEdit(), O_ERRORINFO, QStringLiteral("PROGRAMMA"));
    lauks(LOGA_NOS, "LOGA_NOS", "Atskaites nosaukums / režīms", "Label6");
    PIEZIMES = new QPlainTextEdit(dati);
    PIEZIMES->setObjectName(QStringLiteral("PIEZIMES"));
    PIEZIMES->setMinimumHeight(80);
    auto* lv = new QLabel(QStringLiteral("Vēlme"), dati);
    lv->setObjectName(QStringLiteral("Label7"));
    lv->setBuddy(PIEZIMES);
    f->addRow(lv, PIEZIMES);
    ui::FieldLink::bind(PIEZIMES, O_ERRORINFO, QStringLiteral("PIEZIMES"));
    btAtskaitesFails = new QPushButton(QStringLiteral("Atskaites fails"), dati);
    btAtskaitesFails->setObjectName(QStringLiteral("btAtskaitesFails"));
    btAtskaitesFails->setAutoDefault(false);
    f->addRow(QString(), btAtskaitesFails);
    Lappuses->addTab(dati, QStringLiteral("Vispārējie dati"));
    auto* ekrans = new QScrollArea;
    ekrans->setObjectName(QStringLiteral("TabSheet2"));
    SCREEN = new QLabel;
    SCREEN->setObjectName(QStringLiteral("SCREEN"));
    SCREEN->setMinimumSize(200, 120);
    // A QLabel has no clicked signal, so eventFilter catches the mouse release and calls
    // SCREENClick.
    SCREEN->installEventFilter(this);
    ekrans->setWidget(SCREEN);
    ekrans->setWidgetResizable(true);
    Lappuses->addTab(ekrans, QStringLiteral("Ekrāna kopija"));
    v->addWidget(Lappuses);
    resize(760, 640);

    connect(btNew, &QPushButton::clicked, this, [this] { btNewClick(); });
    connect(btEdit, &QPushButton::clicked, this, [this] { btEditClick(); });
    connect(btSave, &QPushButton::clicked, this, [this] { btSaveClick(); });
    connect(btResend, &QPushButton::clicked, this, [this] { btResendClick(); });
    connect(btAtskaitesFails, &QPushButton::clicked, this, [this] { btAtskaitesFailsClick(); });
    // Only hides the window: an unsaved request is neither posted nor cancelled by this button.
    connect(btClose, &QPushButton::clicked, this, [this] { hide(); });
    ui::needsRow(btEdit, grdErrorInfo);
    // entering the list drops an unsaved request
    grdErrorInfo->installEventFilter(this);
    // The picture has no field link like the other columns, so it is redrawn by hand whenever the
    // current row changes.
    O_ERRORINFO.afterScroll = [this](db::DataSet&) { RaditAttelu(); };
    IestatitPogas();
    // The dataset was opened before afterScroll was assigned, so the first row's picture has to be
    // drawn explicitly.
    RaditAttelu();
    TranslateForm(this);

    reg::RegKey r;
    // If the key cannot be opened, both strings stay empty and a new request starts without a
    // remembered e-mail.
    if (r.openKey(reg::root() + Atslega, false)) {
        m_pieteicejs = r.readString(QStringLiteral("LastPieteicejs"));
        m_epasts = r.readString(QStringLiteral("LastEmail"));
    }
}

// Writes what the last successful save left in the two members or, if nothing was saved in this
// window, the values read at the start. Saving a request does not touch the registry by itself.
TErrorInfoMy::~TErrorInfoMy() {
    reg::RegKey r;
    if (r.openKey(reg::root() + Atslega, true)) {
        r.writeString(QStringLiteral("LastPieteicejs"), m_pieteicejs);
        r.writeString(QStringLiteral("LastEmail"), m_epasts);
    }
}

void TErrorInfoMy::activated() {
    IestatitPogas();
}

// The mouse release on the picture is consumed, while the list's focus event is passed on after
// the cancel, so the list still receives its focus. The buttons are refreshed after cancelPending
// because they depend on editing().
bool TErrorInfoMy::eventFilter(QObject* o, QEvent* e) {
    if (o == SCREEN && e->type() == QEvent::MouseButtonRelease) {
        SCREENClick();
        return true;
    }
    if (o == grdErrorInfo && e->type() == QEvent::FocusIn && O_ERRORINFO.editing()) {
        O_ERRORINFO.cancelPending();
        IestatitPogas();
    }
    return ui::Form::eventFilter(o, e);
}

// Switches between two states. While a row is being edited, saving, the report file and the fields
// are available; otherwise New is, and Edit too if the list has a row. The picture label is not
// switched here, which is why SCREENClick tests editing() itself.
void TErrorInfoMy::IestatitPogas() {
    const bool labo = O_ERRORINFO.editing();
    btNew->setEnabled(!labo);
    btEdit->setEnabled(!labo && !O_ERRORINFO.isEmpty());
    btSave->setEnabled(labo);
    btAtskaitesFails->setEnabled(labo);
    for (QWidget* w :
         {static_cast<QWidget*>(DATUMS), static_cast<QWidget*>(PIETEICEJS), static_cast<QWidget*>(E_MAIL),
          static_cast<QWidget*>(GNOS), static_cast<QWidget*>(PROGRAMMA), static_cast<QWidget*>(LOGA_NOS),
          static_cast<QWidget*>(PIEZIMES)})
        w->setEnabled(labo);
}

void TErrorInfoMy::RaditAttelu() {
    QImage a;
    // A first request in an empty table may have no stored row yet, so editing() also lets the
    // field be read.
    if (!O_ERRORINFO.isEmpty() || O_ERRORINFO.editing())
        a.loadFromData(O_ERRORINFO.field(u"SCREEN").asBytes());
    // With no row, no stored bytes or bytes that cannot be decoded the image is null, and the null
    // pixmap clears the previous row's picture.
    SCREEN->setPixmap(QPixmap::fromImage(a));
}

// Starts a request with today's date, a reporter, this program's title and the last saved e-mail.
// The values are put into the dataset's fields, not into the widgets.
void TErrorInfoMy::btNewClick() {
    if (O_ERRORINFO.editing()) return;
    if (!O_ERRORINFO.active()) O_ERRORINFO.open();
    O_ERRORINFO.append();
    O_ERRORINFO.field(u"DATUMS").setValue(QDateTime(core::today(), QTime(0, 0)));
    QString vards = LietotajaInfo(*m_s.c, m_s.lietotajs.LietotajaVards, 1).trimmed();
    // A user without a name on record gets the reporter of the last saved request.
    if (vards.isEmpty()) vards = m_pieteicejs;
    O_ERRORINFO.field(u"PIETEICEJS").setValue(vards);
    // the program's own title is offered once among the programs
    const QString programma = ProgrammasNosaukums();
    if (PROGRAMMA->findText(programma) < 0) PROGRAMMA->addItem(programma);
    O_ERRORINFO.field(u"PROGRAMMA").setValue(programma);
    O_ERRORINFO.field(u"E_MAIL").setValue(m_epasts);
    // Must come before setFocus below, since a disabled widget does not accept the focus.
    IestatitPogas();
    Lappuses->setCurrentIndex(0);
    RaditAttelu();
    PIETEICEJS->setFocus();
}

void TErrorInfoMy::btEditClick() {
    if (O_ERRORINFO.editing() || O_ERRORINFO.isEmpty()) return;
    O_ERRORINFO.edit();
    IestatitPogas();
    Lappuses->setCurrentIndex(0);
    PIETEICEJS->setFocus();
}

bool TErrorInfoMy::btSaveClick() {
    if (!O_ERRORINFO.editing()) return false;
    // All the checked fields are on the first page, so it is brought forward before one of them
    // gets the focus.
    Lappuses->setCurrentIndex(0);
    // Spaces alone count as empty.
    const auto tukss = [this](const char* f) {
        return O_ERRORINFO.field(QString::fromLatin1(f)).asString().trimmed().isEmpty();
    };
    struct Parbaude {
        bool kluda;
        const char *atslega, *teksts;
        QWidget* lauks;
    };
    const QDateTime datums = O_ERRORINFO.field(u"DATUMS").asDateTime();
    // The order of the rows is the order of the messages: with both the reporter and the topic
    // empty, only the reporter is reported, and the topic at the next attempt. A date up to
    // 30.12.1899 counts as missing. The screenshot and the report file are optional and not
    // tested.
    const Parbaude parbaudes[] = {
        {!datums.isValid() || datums.date() <= QDate(1899, 12, 30), "btSaveClick1",
         "Nav aizpildīts datums !!!", DATUMS},
        {tukss("PIETEICEJS"), "btSaveClick2", "Nav aizpildīts pieteicējs !!!", PIETEICEJS},
        {tukss("E_MAIL"), "btSaveClick3", "Nav aizpildīts e-mail !!!", E_MAIL},
        {tukss("GNOS"), "btSaveClick4", "Nav aizpildīta tēma !!!", GNOS},
        {tukss("LOGA_NOS"), "btSaveClick5", "Nav aizpildīta atskaite/režīms !!!", LOGA_NOS},
        {tukss("PIEZIMES"), "btSaveClick6", "Nav aizpildītas peizīmes !!!", PIEZIMES},
        {tukss("PROGRAMMA"), "btSaveClick7", "Nav izvēlēts programmas nosaukums !!!", PROGRAMMA},
    };
    for (const Parbaude& p : parbaudes)
        if (p.kluda) {
            ui::msg().show(Teksts(p.atslega, p.teksts));
            p.lauks->setFocus();
            return false;
        }
    try {
        // Post and commit belong together: if either throws a core::Error, control goes to the
        // handler and the remembered reporter and e-mail below stay as they were.
        db::SaveScope save(*m_s.c);
        O_ERRORINFO.post();
        save.commit();
    } catch (const core::Error& e) {
        // the request stays in edit
        MyErrorHandle(m_s.zurnals ? *m_s.zurnals : *m_s.c, m_s.lietotajs.LietotajaVards,
                      QStringLiteral("TErrorInfoMy.btSaveClick"), e.message(), e.detail());
        return false;
    }
    // Remembered only after the commit, for the next new request and for the destructor to write
    // out.
    m_pieteicejs = O_ERRORINFO.field(u"PIETEICEJS").asString();
    m_epasts = O_ERRORINFO.field(u"E_MAIL").asString();
    IestatitPogas();
    return true;
}

void TErrorInfoMy::btResendClick() {
    ui::msg().show(Teksts(" ", "Pārsūtīšana veikta !!!"));
}

void TErrorInfoMy::SCREENClick() {
    // Outside editing a click on the picture does nothing, so a stored screenshot cannot be
    // replaced by accident.
    if (!O_ERRORINFO.editing()) return;
    const QImage a = QApplication::clipboard()->image();
    if (a.isNull()) {
        ui::msg().show(Teksts("SCREENClick1", "Buferī (clipboard) nav iekopēts ekrāns !!!"));
        return;
    }
    QByteArray baiti;
    QBuffer b(&baiti);
    b.open(QIODevice::WriteOnly);
    // Three bytes a pixel without compression: a 1920 x 1080 screen takes 1920 * 1080 * 3 =
    // 6220800 bytes plus the bitmap's header.
    a.convertToFormat(QImage::Format_RGB888).save(&b, "BMP");
    O_ERRORINFO.field(u"SCREEN").setValue(baiti);
    // Setting the field does not move to another row, so the new picture is drawn here.
    RaditAttelu();
}

void TErrorInfoMy::btAtskaitesFailsClick() {
    if (!O_ERRORINFO.editing()) return;
    const QString cels = ui::files().openFile(QStringLiteral("Kur atrodas fails Atskaites fails ?"),
                                              QStringLiteral("QRP faili (*.QRP *.qrp)"));
    // An empty path means no file was chosen; the field keeps what it had.
    if (cels.isEmpty()) return;
    QFile f(cels);
    if (!f.open(QIODevice::ReadOnly)) {
        ui::msg().show(QStringLiteral("Nevar atvērt failu %1: %2").arg(cels, f.errorString()), QString(),
                       ui::Icon::Error);
        return;
    }
    // The whole file is read into memory and replaces any earlier one; it reaches the database
    // only with btSaveClick.
    O_ERRORINFO.field(u"ATSKAITE_QRP").setValue(f.readAll());
}

TErrorInfoMy* GetErrorInfoMy(QWidget* owner, const SesijasVide& s) {
    if (!ErrorInfoMy) {
        ErrorInfoMy = new TErrorInfoMy(owner, s);
        // Clears the pointer on destruction, so a later call creates the window again.
        QObject::connect(ErrorInfoMy, &QObject::destroyed, [] { ErrorInfoMy = nullptr; });
    } else {
        ErrorInfoMy->IestatitSesiju(s);
    }
    return ErrorInfoMy;
}
