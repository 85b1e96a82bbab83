#pragma once
#include <QObject>
#include <memory>

std::unique_ptr<QObject> makeQtDialogsTest();
std::unique_ptr<QObject> makeRememberedTest();
std::unique_ptr<QObject> makeRecentFilesTest();
std::unique_ptr<QObject> makeRecoveryCopiesTest();
