#pragma once
#include "platform/report/Report.h"

#include <QByteArray>
#include <QString>
#include <memory>

namespace rep {

// A report layout as a file of its own, the form the designer program loads, previews and exports:
// UTF-8 XML with a format version, extension ".QR2" in any case. It holds what is drawn and
// nothing that runs: the page, the label sheet, the bands in order with their elements, the groups
// by their key fields and the sums with their reset groups; expressions are the layout's own
// (Expression.h). Data is bound by field name to the one data set the layout runs over, which
// the caller sets as the report's rows. No statements, data sets, scripts or file paths.
//
// <layout format="zovade-layout" version="1" title=".."> <page/> <labels/>?
//   <band kind name height ...> <element kind name left top width height .../>* <band kind="Child"/>?
//   </band> | <group name fields="A;B"> <band kind="GroupHeader"/> <band kind="GroupFooter"/> </group>
//   ... <sum name mode field|expression over reset/>* </layout>
constexpr int kLayoutVersion = 1;

bool isLayoutFile(const QString& path); // ".QR2", any case

// core::Error when the report holds what a layout cannot (a handler or a sub-detail set in code, an
// expression or a sum value without its text, two elements of one name), or the file cannot be
// written; a file already there stays whole then.
QByteArray layoutXml(const Report& report);
void saveLayout(const Report& report, const QString& path);

// A new report from the file. A file that is no layout, of a newer version, with an element kind
// it does not know, an expression that does not parse or a reference to a group, band or sum it
// lacks, or too large, is refused with a message naming the file.
std::unique_ptr<Report> loadLayout(const QString& path);
std::unique_ptr<Report> loadLayoutXml(const QByteArray& xml, const QString& fileName);

} // namespace rep
