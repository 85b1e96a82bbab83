#pragma once
#include <QObject>
#include <memory>

std::unique_ptr<QObject> makeRulesTest();
std::unique_ptr<QObject> makeDialogsTest();
std::unique_ptr<QObject> makeMainWindowTest();
std::unique_ptr<QObject> makeChildWindowsTest();
std::unique_ptr<QObject> makeDocumentsTest();
std::unique_ptr<QObject> makeHelpTest();
