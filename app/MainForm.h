#pragma once
#include "platform/db/Connection.h"
#include "platform/ui/Actions.h"
#include "platform/ui/Form.h"
#include <QDate>
#include <QPointer>
#include <array>
#include <memory>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QToolBar;
class QToolButton;
class TAutomatiskieProcesi;

// The main window: a strip across the top of the screen with the main menu and two tool
// bars, from which every register, report hub, exchange and service window is opened.
// Created once after the login; its creation prepares the database for the day's work.
class TMainForm : public ui::Form {
public:
    explicit TMainForm(QWidget* owner);
    ~TMainForm() override;

    // true once the creation applied the user's rights; read by start-up.
    bool IrInicializets = false;
    // true once the first activation ran the start-up pass of the scheduled jobs.
    bool IrAktivizets = false;

    QMenuBar* MainMenu1 = nullptr;
    QToolBar* ToolBar1 = nullptr;
    QToolBar* ToolBar2 = nullptr;
    QWidget* splPirmaRinda = nullptr;
    QWidget* splOtraRinda = nullptr;
    QWidget* Splitter1 = nullptr;
    QWidget* pnlFontaIzmers = nullptr;
    QLabel* Label1 = nullptr;
    QComboBox* cmbFontSize = nullptr;
    QLineEdit* edControl = nullptr;
    std::unique_ptr<TAutomatiskieProcesi> AutoProcesi;

    // A menu item or tool button by its component name (a submenu's item by its menu's name).
    QAction* Item(const QString& name) const;
    QToolButton* Poga(const QString& name) const;
    // Every menu item and tool-button action, in menu order, tool buttons last.
    const std::vector<QAction*>& VisiItems() const { return m_akcijas.all(); }

    // ---- rights
    void IestatitTiesibas();
    void AizliegtVisu();
    void AtlautPecKoda(const QString& kods);
    // What the rights left of an item (false for an item the rights disabled), apart from whether
    // its window exists yet.
    static bool TiesibasAtlauj(const QAction* a);

    // ---- start-up
    void FormCreate();
    void FormActivate();
    void BloketVecasDienas();
    void PalaistAkcijuParbaudes();

    // ---- handlers that do more than open a window
    void Beigtdarbu1Click();
    void spMimimizetClick();
    void Parsistmu1Click();
    void Saglabtoaiuplatumudzana1Click();
    void Formuredaktors1Click();
    void Etieuplauktuzmjuformuredaktorsnodausarakstam1Click();
    void Jaunumi1Click();
    void Konfigurana1Click();
    void cmbFontSizeChange();
    // Opens the window of a menu item from the window table; false when it has none yet.
    bool AtvertLogu(const QString& izvelne);
    void KlasifikatorsClick(const QString& kods, const QString& tabula);
    // A new free-form list window for item i (0..15) of "&Brīvās formas atskaites".
    void BrivasFormasClick(int i);

    // The free-form list window each item created last.
    std::array<QPointer<QWidget>, 16> BrivasFormas;

protected:
    void activated() override { FormActivate(); }
    bool closing() override;
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void IzveidotIzvelni();
    void IzveidotRikjoslas();
    // Items whose window does not exist yet stay disabled whatever the rights say.
    void AtspejotNepieejamos();
    // A sub-menu is enabled only while one of its items is.
    void IespejotApaksizvelnes();
    void Iespejot(QAction* a, bool tiesibas);
    void IzvietotSadalitajus();
    ui::Actions m_akcijas;
};

extern TMainForm* MainForm;

// Locks every recorded day of O_DIENAS that lies N_ISI.ISIBLOKDIENAS days or more before
// `sodiena` (0, null or negative: nothing). Failures of the update are ignored.
void BloketVecasDienas(db::Connection& c, const QDate& sodiena);
// The main database's file name as the connection has it.
QString GalvenasDatuBazesFails();
