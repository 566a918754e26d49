#pragma once

// The engine's classes that a header may name in a handle or a signature without pulling in their definitions. The
// source file that uses one includes its own header.

namespace Engine {

// animation, audio, camera, data, input, navigation, particles, physics
class Animator;
class AudioSource;
class Sound;
class VirtualCamera;
class RandomGenerator;
struct Finger;
class NavAgent;
class NavMeshData;
class ParticleSystem;
class Rigidbody;

// drawing, splines, text
class Camera;
class Material;
class MeshRenderer;
class Spline;
class SplineFollower;
class SplineMesh;
class SplineStyle;
class Font;

// UI
class Button;
class Canvas;
class CanvasGroup;
class ChartData;
class Dropdown;
class Image;
class Joystick;
class Label;
class LineChart;
class PointerEvents;
class RectTransform;
class ScrollView;
class Sprite;
class Typewriter;
class UiTransition;

} // namespace Engine
