#pragma once
// What an Android build sets up on the platform layer before the first frame.
namespace engine::android {

// AppPackages asks the device's package manager.
void InstallPackageQuery();

}  // namespace engine::android
