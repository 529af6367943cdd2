#pragma once
#include "platform/ui/Form.h"
#include <QList>
#include <QPoint>

namespace db {
class Connection;
}
class QAction;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// "Manas izvēlnes": the user's own copies of items of a window's menu. The choice is kept per
// window in a column of N_ISI2 as the items' component names, each enclosed in "|".
// One configuration window serves every window that has such a menu: the caller sets the menu
// and the column before each use, then either builds the copies (IeladetManasIzvelnes, when its
// window is created) or shows this window modal (from its "Konfigurēšana" item).
class TIzvelnesKonfig : public ui::Form {
public:
    TIzvelnesKonfig(QWidget* owner, db::Connection& c);

    // The opener's connection, handed by the accessor at every call: the one window outlives a reconnect.
    db::Connection* Savienojums;
    // The opener's user, in whose name a failed read or save is logged; handed with the connection.
    QString LietotajaVards;

    // The menu being configured (a menu bar or a menu) and its settings column.
    QWidget* Izvelne = nullptr;
    QString Kolonna;
    QPoint PelesPunkts; // the last mouse press in TreeViewNo

    QTreeWidget* TreeViewNo = nullptr;
    QTreeWidget* TreeViewUz = nullptr;
    QPushButton* btIzveleties = nullptr;
    QPushButton* btAtceltIzveli = nullptr;
    QPushButton* btSave = nullptr;
    QPushButton* btClose = nullptr;

    // The stored choice of the configured column ("" when none).
    QString NolasitIzveli() const;
    void FormShow();
    void MenuIelade(const QList<QAction*>& items, QTreeWidgetItem* parent, const QString& teksts);
    static QString MenuNameNoTeksta(const QList<QAction*>& items, const QString& caption);
    static QAction* MenuItemNoTeksta(const QList<QAction*>& items, const QString& caption);
    void MenuSaraksts(const QList<QAction*>& items, QAction* target, const QString& teksts);
    static void PievienotMenu(QAction* source, QAction* target);
    void DzestMenu();
    void IeladetManasIzvelnes();

    // Adds the node's caption to the chosen list unless it is there already.
    void Izveleties(QTreeWidgetItem* node);
    void btIzveletiesClick();
    void btAtceltIzveliClick();
    // Saves the chosen list, rebuilds the menu's copies and closes; false when the save failed.
    bool btSaveClick();
    void btCloseClick();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QList<QAction*> virsItems() const;
};

extern TIzvelnesKonfig* IzvelnesKonfig;
// Creates the single configuration window on the first call; does not show it.
TIzvelnesKonfig* RaditIzvelnesKonfig(QWidget* owner, db::Connection& c, const QString& lietotajs);

// A menu item's caption as the configuration shows it ("-" for a separator), its component
// name (a submenu's item carries its menu's name) and its children.
QString IzvelnesTeksts(const QAction* a);
QString IzvelnesNosaukums(const QAction* a);
QList<QAction*> IzvelnesBerni(const QAction* a);
