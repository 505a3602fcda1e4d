// The DOS error numbers the program's messages are chosen by, from the system's errno values.
#pragma once

namespace kenmo {

enum DosError : int {
  kDosFileNotFound = 2,
  kDosPathNotFound = 3,
  kDosTooManyOpenFiles = 4,
  kDosAccessDenied = 5,
  kDosNotEnoughMemory = 8,
  kDosInvalidAccess = 12,
  kDosGeneralFailure = 31,
  kDosSharingViolation = 32,
  kDosNetworkAccessDenied = 65,
};

// The DOS error number closest to `errnoValue` (kDosGeneralFailure when none fits).
int dosErrorFromErrno(int errnoValue);

}  // namespace kenmo
